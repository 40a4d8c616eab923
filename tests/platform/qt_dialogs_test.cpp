// The desktop dialogs, driven from inside their own modal loop: the buttons map to the answers,
// closing a box never lets the caller go on, outside text stays plain, and a dialog whose owner
// window goes while it is open goes with it.
#include "platform/qt_dialogs.h"

#include "support/shown_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Each row sets its hook before calling messageBox, because that call returns only once the box
// has been answered. The hook acts on the open box from inside the modal loop, and the value the
// call then returns is compared with the row.
TEST(QtDialogs, MessageBoxButtonsAndClosing) {
    enum class Act { Click, Escape, Close };
    struct Case {
        const char* name;
        MsgButtons buttons;
        Act act;
        // Read only by the Click rows. The Escape and Close rows press no button and carry
        // NoButton to fill the place.
        QMessageBox::StandardButton click;
        MsgAnswer expected;
    };
    using B = QMessageBox;
    // A box dismissed without a click answers with its way out: Cancel where there is one, No for
    // yes/no, Abort for abort/retry/ignore. A lone Ok has no other answer to give, so closing it
    // gives Ok.
    const Case cases[] = {
        {"ok clicked", MsgButtons::Ok, Act::Click, B::Ok, MsgAnswer::Ok},
        {"ok closed", MsgButtons::Ok, Act::Close, B::NoButton, MsgAnswer::Ok},
        {"ok/cancel escaped", MsgButtons::OkCancel, Act::Escape, B::NoButton, MsgAnswer::Cancel},
        {"yes/no: no", MsgButtons::YesNo, Act::Click, B::No, MsgAnswer::No},
        {"yes/no closed", MsgButtons::YesNo, Act::Close, B::NoButton, MsgAnswer::No},
        {"yes/no/cancel: yes", MsgButtons::YesNoCancel, Act::Click, B::Yes, MsgAnswer::Yes},
        {"yes/no/cancel closed", MsgButtons::YesNoCancel, Act::Close, B::NoButton,
         MsgAnswer::Cancel},
        {"retry/cancel: retry", MsgButtons::RetryCancel, Act::Click, B::Retry, MsgAnswer::Retry},
        {"abort/retry/ignore: ignore", MsgButtons::AbortRetryIgnore, Act::Click, B::Ignore,
         MsgAnswer::Ignore},
        {"abort/retry/ignore escaped", MsgButtons::AbortRetryIgnore, Act::Escape, B::NoButton,
         MsgAnswer::Abort},
    };
    platform::QtDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QObject context;
        whenShown<QMessageBox>(context, [&c](QMessageBox* box) {
            switch (c.act) {
                case Act::Click:
                    // button() gives null when the box lacks that standard button, so a wrong set
                    // of buttons fails here instead of crashing on the next line.
                    ASSERT_NE(box->button(c.click), nullptr);
                    box->button(c.click)->click();
                    break;
                case Act::Escape:
                    // A key press takes the path of a user's keyboard, while close() below sends
                    // the close event that a title bar's button would.
                    QTest::keyClick(box, Qt::Key_Escape);
                    break;
                case Act::Close:
                    box->close();
                    break;
            }
        });
        EXPECT_EQ(dialogs.messageBox("text", "title", MsgIcon::None, c.buttons), c.expected);
    }
}

TEST(QtDialogs, MessageBoxShowsTitleIconAndPlainText) {
    platform::QtDialogs dialogs;
    QObject context;
    whenShown<QMessageBox>(context, [](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Kick");
        EXPECT_EQ(box->text(), "<b>Player</b> left");
        // text() hands back the tags whichever format is set, so the check above can't tell how
        // they are drawn. This one shows that "<b>" appears as characters and not as bold type.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        // OkCancel must give its two buttons and no more.
        EXPECT_EQ(box->buttons().size(), 2);
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(dialogs.messageBox("<b>Player</b> left", "Kick", MsgIcon::Exclamation,
                                 MsgButtons::OkCancel),
              MsgAnswer::Cancel);
}

TEST(QtDialogs, InputBoxReturnsTheTextOrNothingWhenCancelled) {
    platform::QtDialogs dialogs;
    QObject context;
    whenShown<QInputDialog>(context, [](QInputDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "New profile");
        EXPECT_EQ(dialog->labelText(), "<i>Name</i>");
        // QInputDialog has labelText() but no call for the label's text format, so the label
        // itself is looked up among the dialog's children.
        const auto* label = dialog->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(dialog->textValue(), "Server 1");
        // The text is changed from the default before accepting, so "Server 2" as the result shows
        // that the edited text comes back and not the "Server 1" passed in.
        dialog->setTextValue("Server 2");
        dialog->accept();
    });
    EXPECT_EQ(dialogs.inputBox("<i>Name</i>", "New profile", "Server 1"), QString("Server 2"));

    // Cancelling gives no value at all, not the default "Server 1", so a caller can tell a cancel
    // from a text accepted unchanged.
    whenShown<QInputDialog>(context, [](QInputDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.inputBox("Name", "New profile", "Server 1"), std::nullopt);
}

// Every call gets its own hook just before it, since a modal dialog that nobody answers would keep
// the test waiting.
TEST(QtDialogs, CancelledFileAndColourDialogsGiveNothing) {
    platform::QtDialogs dialogs;
    QObject context;
    whenShown<QFileDialog>(context, [](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.openFile("Open", QDir::tempPath(), "All files (*)"), std::nullopt);
    whenShown<QFileDialog>(context, [](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.saveFile("Save", QDir::tempPath(), "All files (*)"), std::nullopt);
    whenShown<QColorDialog>(context, [](QColorDialog* dialog) { dialog->reject(); });
    // The starting colour must not come back as if it had been chosen.
    EXPECT_EQ(dialogs.chooseColor(Qt::red), std::nullopt);
}

TEST(QtDialogs, AcceptedColourDialogGivesTheColour) {
    platform::QtDialogs dialogs;
    QObject context;
    whenShown<QColorDialog>(context, [](QColorDialog* dialog) {
        // Differs from the red passed in, so the result can't be the starting colour handed back.
        dialog->setCurrentColor(Qt::darkBlue);
        dialog->accept();
    });
    EXPECT_EQ(dialogs.chooseColor(Qt::red), QColor(Qt::darkBlue));
}

TEST(QtDialogs, ABoxWhileAnotherProgramIsInFrontStandsOverTheWindowLastActive) {
    platform::QtDialogs dialogs;
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(dialogs.owner(), &window);
    // Another program comes to the front; a timer or a reply then brings a box.
    QApplication::setActiveWindow(nullptr);
    // The test rests on this: with a window still active, the box's parent would say nothing about
    // the one remembered.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QObject context;
    const QWidget* parent = nullptr;
    whenShown<QMessageBox>(context, [&parent](QMessageBox* box) {
        // Noted while the box is open, as the box can be reached only inside the hook. The pointer
        // is compared later and never followed.
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.messageBox(QStringLiteral("Can't connect"), QStringLiteral("Connection error"),
                       MsgIcon::Critical, MsgButtons::Ok);
    EXPECT_EQ(parent, &window);

    // A window that is gone, or hidden, owns nothing.
    window.hide();
    // The window still exists at this point, so being hidden is enough for it to stop being an
    // owner.
    EXPECT_EQ(dialogs.owner(), nullptr);
}

TEST(QtDialogs, ADialogWhoseOwnerGoesWhileItIsOpenGoesWithItAndAnswersAsClosed) {
    struct Case {
        const char* name;
        // Brings the different return types down to one bool that is true for the answer of a
        // closed dialog. For the four that return an optional, "!" asks whether it is empty, so an
        // accepted empty text would not count as closed.
        std::function<bool(platform::QtDialogs&)> answersAsClosed;
    } cases[] = {
        {"message box",
         [](platform::QtDialogs& d) {
             return d.messageBox("Kick?", "Kick", MsgIcon::Question, MsgButtons::YesNo) ==
                    MsgAnswer::No;
         }},
        {"input box", [](platform::QtDialogs& d) { return !d.inputBox("Name", "New", "x"); }},
        {"open file",
         [](platform::QtDialogs& d) { return !d.openFile("Open", QDir::tempPath(), "*"); }},
        {"save file",
         [](platform::QtDialogs& d) { return !d.saveFile("Save", QDir::tempPath(), "*"); }},
        {"colour", [](platform::QtDialogs& d) { return !d.chooseColor(Qt::red); }},
    };
    // One object serves all the rows, so each row also shows that it still works after the owner
    // of the dialog before was destroyed.
    platform::QtDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made on the heap because the hook deletes it while the dialog is open. The QPointer
        // turns null on that delete, which is what isNull() checks further down.
        QPointer<QWidget> window = new QWidget;
        window->show();
        QApplication::setActiveWindow(window);
        QObject context;
        const QWidget* parent = nullptr;
        // QDialog is the common base of the message, input, file and colour dialogs, so one hook
        // fits every row.
        whenShown<QDialog>(context, [&dialogs, &window, &parent](QDialog* dialog) {
            // Has to be read before the delete below: a QObject deletes its children, so the
            // dialog must not be touched once its window is gone.
            parent = dialog->parentWidget();
            EXPECT_TRUE(dialogs.open());
            delete window.data();
        });
        EXPECT_TRUE(c.answersAsClosed(dialogs));
        EXPECT_TRUE(window.isNull());
        // The widget behind this address is gone by now. Only its not being null counts: the
        // dialog did have an owner, so the delete really put the case to the test.
        EXPECT_NE(parent, nullptr);
        // The open state must be cleared even though the dialog was destroyed and never answered.
        EXPECT_FALSE(dialogs.open());
    }
}

}  // namespace
