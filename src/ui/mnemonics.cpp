/*
 * Turns captions into menu text and back, and gives menu items their mnemonics. MarkMnemonics
 * walks the menu tree, and each level is marked with a set of taken keys of its own, so a submenu
 * may reuse its parent's letters.
 */
#include "mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace ui {

namespace {

constexpr QChar kMark = u'&';

bool marksLetter(QChar c) {
    return c.isLetterOrNumber();
}

// Index of the marked character, or -1: an "&" before a letter or digit, "&&" being a literal
// "&".
qsizetype markIndex(const QString& caption) {
    // Stops one short of the end: a single mark as the last character marks nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != kMark)
            continue;
        if (caption[i + 1] == kMark) {
            // Steps over both characters, or the second "&" of "&&File" would count as a mark on
            // F.
            ++i;
            continue;
        }
        if (marksLetter(caption[i + 1]))
            return i + 1;
    }
    return -1;
}

// Case-folded, so that "F" and "f" count as the same key.
QChar keyOf(QChar c) {
    return c.toCaseFolded();
}

// The items that share one mnemonic space: the actions of one menu or bar.
void markSiblings(const QList<QAction*>& items) {
    // Existing marks are collected before new ones are given out, so an earlier item can't take a
    // later one's key: beside "&Find", a preceding "File" becomes "F&ile".
    QSet<QChar> taken;
    QList<QAction*> unmarked;
    for (QAction* item : items) {
        if (item->isSeparator())
            continue;
        const qsizetype at = markIndex(item->text());
        if (at >= 0)
            taken.insert(keyOf(item->text()[at]));
        else
            unmarked.push_back(item);
    }
    for (QAction* item : unmarked) {
        const QString text = item->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == kMark) {
                ++i;  // a doubled, literal mark
                continue;
            }
            if (!marksLetter(text[i]) || taken.contains(keyOf(text[i])))
                continue;
            taken.insert(keyOf(text[i]));
            QString marked = text;
            marked.insert(i, kMark);
            item->setText(marked);
            break;
        }
    }
}

void markMenu(QWidget* menu) {
    const QList<QAction*> items = menu->actions();
    markSiblings(items);
    for (QAction* item : items)
        if (QMenu* sub = item->menu())
            markMenu(sub);
}

}  // namespace

QString MenuCaption(const QString& caption) {
    QString escaped = caption;
    escaped.replace(kMark, QStringLiteral("&&"));
    return escaped;
}

// Reads left to right, taking a doubled mark as one unit so that it isn't doubled again: "&Save &
// Exit" becomes "&Save && Exit".
QString LanguageMenuCaption(const QString& caption) {
    QString out;
    out.reserve(caption.size() + 2);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c != kMark) {
            out += c;
        } else if (i + 1 < caption.size() && caption[i + 1] == kMark) {
            out += QStringLiteral("&&");
            ++i;
        } else if (i + 1 < caption.size() && marksLetter(caption[i + 1])) {
            out += kMark;
        } else {
            out += QStringLiteral("&&");
        }
    }
    return out;
}

QString ShownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Drops the mark and keeps what follows, so "R&&D" gives "R&D"; an "&" at the very end is
        // kept.
        if (caption[i] == kMark && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

void MarkMnemonics(QWidget* menu) {
    if (!menu)
        return;
    markMenu(menu);
}

}  // namespace ui
