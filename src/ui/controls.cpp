/*
 * Builds widgets that carry an object name, a caption and a font, then positions them and ties
 * inputs to labels for assistive technology. Qt hands a widget's font down to its children, so
 * FrameBox has to undo the bold that BoldFrame puts on the frame. NameInput and
 * LabelCaptionChanged share a dynamic property on the input: the first sets it where it copies the
 * caption, the second refreshes only an input that carries it.
 */
#include "controls.h"

#include "ui/auto_size.h"
#include "ui/twips.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

// Set on an input whose accessible name is its buddy label's caption.
constexpr char kNamedByBuddy[] = "rezuvNamedByBuddy";

QFont designFont(const QString& family, qreal points, QFont::StyleHint hint) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setStyleHint(hint);
    return font;
}

QFont boldOf(const QWidget& container) {
    QFont bold = container.font();
    bold.setBold(true);
    return bold;
}

}  // namespace

QFont Verdana(qreal points, bool bold) {
    QFont font = designFont(QStringLiteral("Verdana"), points, QFont::SansSerif);
    font.setBold(bold);
    return font;
}

QFont MsSansSerif() {
    return designFont(QStringLiteral("MS Sans Serif"), 8.25, QFont::SansSerif);
}

QFont CourierNew() {
    return designFont(QStringLiteral("Courier New"), 8.25, QFont::Monospace);
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption) {
    auto* label = Named<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    return label;
}

QLabel* BoldLabel(QWidget* parent, const char* name, const QString& caption) {
    QLabel* label = Label(parent, name, caption);
    label->setFont(boldOf(*parent));
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = Named<QPushButton>(parent, name);
    button->setText(caption);
    return button;
}

QGroupBox* BoldFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = Named<QGroupBox>(parent, name);
    frame->setTitle(caption);
    frame->setFont(boldOf(*parent));
    return frame;
}

// Qt fills in whatever a widget's font leaves unset from its parent, here the bold frame. Setting
// bold to false explicitly keeps that weight from the controls in the box. The frame must have a
// parent widget, whose font is the starting point.
QWidget* FrameBox(QGroupBox* frame, const char* name) {
    auto* box = Named<QWidget>(frame, name);
    QFont plain = frame->parentWidget()->font();
    plain.setBold(false);
    box->setFont(plain);
    return box;
}

void Place(QWidget* widget, const DesignPlace& place) {
    int width = TwipsToPixels(place.width);
    if (auto* label = qobject_cast<QLabel*>(widget); label && place.width == 0) {
        // Sizing comes first because the width is read back from the label; the height still comes
        // from the design.
        SetAutoSize(label);
        width = label->width();
    }
    widget->setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top), width,
                        TwipsToPixels(place.height));
}

void NameInput(QWidget* input, QLabel* label, const char* name) {
    if (!label) {
        input->setAccessibleName(QString::fromLatin1(name));
        return;
    }
    // The link is made even where the caption is copied below, since LabelCaptionChanged finds the
    // input through it.
    label->setBuddy(input);
    // Assistive technology finds a buddy among the input's neighbours only, and a list never
    // reads one: those take the caption as a name of their own.
    if (label->parentWidget() != input->parentWidget() || qobject_cast<QAbstractItemView*>(input)) {
        input->setProperty(kNamedByBuddy, true);
        input->setAccessibleName(label->text());
    }
}

void LabelCaptionChanged(const QLabel& label) {
    QWidget* input = label.buddy();
    // An input without the property gives an invalid QVariant, which reads as false.
    if (input && input->property(kNamedByBuddy).toBool())
        input->setAccessibleName(label.text());
}

}  // namespace ui
