// The controls of frmPreferences, page by page, as rows of the control kit, and the layouts
// that arrange them.
#include "frm_preferences.h"

#include "ui/colour_names.h"
#include "ui/control_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <type_traits>
#include <utility>

namespace desktop {

namespace {

using K = ui::ControlKind;
using ui::BindTo;
using W = frmPreferences;
using Row = ui::ControlRow<W>;

// The bold frames' boxes, the tabs' pages, the game headings and the warning sign have no name,
// so the language pass leaves them alone; a box or a page holds the rows after it that name it
// by the empty name.
constexpr char kUnnamed[] = "";

// The digit is a template argument because a binder is called with just the window and the
// control, so a row has nowhere else to carry it. bindColour<3>, for example, stores its control
// in cmdMessagesPMColor[3]. Digit must stay below 10, the number of buttons layOutMessagesPage
// walks through.
template <std::size_t Digit>
void bindColour(W& window, QWidget* control) {
    // The cast is not checked at run time, so a row that uses this binder must be of kind Button.
    window.cmdMessagesPMColor[Digit] = static_cast<QPushButton*>(control);
}

// Game picks the element of gameRows and Member the field in it, so bindGame<2,
// &W::GameRow::cmdTest> fills gameRows[2].cmdTest. One template serves the labels and the buttons,
// as the type to cast to is taken from the field.
template <std::size_t Game, auto Member>
void bindGame(W& window, QWidget* control) {
    // A reference to the window's own pointer, so that the assignment below changes the field and
    // not a copy of it.
    auto& bound = window.gameRows[Game].*Member;
    // decltype gives a reference to a pointer here, and a cast to that would not fit a QWidget*,
    // so the reference is stripped first. The kind in the row must agree with the type of the
    // field, as nothing checks it at run time.
    bound = static_cast<std::remove_reference_t<decltype(bound)>>(control);
}

// Laid out by the window, as the pages take the room the window gives them.
// The fields are named by the labels beside them; the page list, the sliders and the word lists
// stand without one, under the caption of their frame or tab.
constexpr Row kControls[] = {
    {BindTo<&W::lstMenu>, "lstMenu", K::List, nullptr, nullptr, std::nullopt,
     ui::RowOptions{.accessibleName = "Pages"}},
    {BindTo<&W::lblPrefTitle>, "lblPrefTitle", K::Label, nullptr, "Preferences", std::nullopt},
    {BindTo<&W::pages>, "pages", K::Own, nullptr, nullptr, std::nullopt},
    // General.
    {BindTo<&W::frameGeneral>, "frameGeneral", K::Frame, "pages", nullptr, std::nullopt},
    {BindTo<&W::frameLanguage>, "frameLanguage", K::BoldFrame, "frameGeneral", "Language",
     std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameLanguage", nullptr, std::nullopt},
    {BindTo<&W::lblLanguage>, "lblLanguage", K::Label, kUnnamed, "Language:", std::nullopt},
    {BindTo<&W::cmbLanguage>, "cmbLanguage", K::Combo, kUnnamed, nullptr, std::nullopt,
     ui::RowOptions{.label = "lblLanguage"}},
    {nullptr, "frameControlButtons", K::BoldFrame, "frameGeneral", "Control buttons", std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameControlButtons", nullptr, std::nullopt},
    {BindTo<&W::ckMainCloseButton>, "ckMainCloseButton", K::Check, kUnnamed,
     "Use the close button in the main window as hide button.", std::nullopt},
    {nullptr, "frameStartup", K::BoldFrame, "frameGeneral", "ReZ UV start-up", std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameStartup", nullptr, std::nullopt},
    {BindTo<&W::ckServProWin>, "ckServProWin", K::Check, kUnnamed,
     "Don't show the Server profiles window on startup.", std::nullopt},
    {BindTo<&W::ckCheckForUpdate>, "ckCheckForUpdate", K::Check, kUnnamed,
     "Check for update on start-up.", std::nullopt},
    {nullptr, "frameConnectOnSelect", K::BoldFrame, "frameGeneral", "Connect on select",
     std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameConnectOnSelect", nullptr, std::nullopt},
    {BindTo<&W::ckConnectOnSelect>, "ckConnectOnSelect", K::Check, kUnnamed,
     "Connect automaticaly after selecting a profile.", std::nullopt},
    {nullptr, "frameDefaults", K::BoldFrame, "frameGeneral", "Defaults", std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameDefaults", nullptr, std::nullopt},
    {BindTo<&W::cmdDefWinSize>, "cmdDefWinSize", K::Button, kUnnamed, "Main window size",
     std::nullopt},
    {nullptr, "frameRetrieve", K::BoldFrame, "frameGeneral", "Retrieve server information",
     std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameRetrieve", nullptr, std::nullopt},
    {BindTo<&W::ckRetrieveWhenOpening>, "ckRetrieveWhenOpening", K::Check, kUnnamed,
     "Retrieve server information when opening option dialog.", std::nullopt},
    // Server.
    {BindTo<&W::frameServer>, "frameServer", K::Frame, "pages", nullptr, std::nullopt},
    {nullptr, "framePingMeter", K::BoldFrame, "frameServer", "Ping Meter", std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "framePingMeter", nullptr, std::nullopt},
    {BindTo<&W::ckPingMeter>, "ckPingMeter", K::Check, kUnnamed, "Turn ping meter on.",
     std::nullopt},
    {BindTo<&W::sldPingMeter>, "sldPingMeter", K::Own, kUnnamed, nullptr, std::nullopt,
     ui::RowOptions{.accessibleName = "Ping Meter (seconds)"}},
    // Console.
    {BindTo<&W::frameConsole>, "frameConsole", K::Frame, "pages", nullptr, std::nullopt},
    {nullptr, "frameColorNames", K::BoldFrame, "frameConsole", "Color Names", std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameColorNames", nullptr, std::nullopt},
    {BindTo<&W::ckConsoleHideColorNames>, "ckConsoleHideColorNames", K::Check, kUnnamed,
     "Hide the colors in names.", std::nullopt},
    {nullptr, "frameClear", K::BoldFrame, "frameConsole", "Clear", std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameClear", nullptr, std::nullopt},
    {BindTo<&W::ckConsoleClear>, "ckConsoleClear", K::Check, kUnnamed,
     "Enable clear console (seconds):", std::nullopt},
    {BindTo<&W::slrConsoleClear>, "slrConsoleClear", K::Own, kUnnamed, nullptr, std::nullopt,
     ui::RowOptions{.accessibleName = "Clear console (seconds)"}},
    {nullptr, "frameRefreshStatus", K::BoldFrame, "frameConsole", "Refresh status", std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameRefreshStatus", nullptr, std::nullopt},
    {BindTo<&W::ckConsoleStatus>, "ckConsoleStatus", K::Check, kUnnamed,
     "Enable refresh status (seconds):", std::nullopt},
    {BindTo<&W::slrConsoleStatus>, "slrConsoleStatus", K::Own, kUnnamed, nullptr, std::nullopt,
     ui::RowOptions{.accessibleName = "Refresh status (seconds)"}},
    // Messages.
    {BindTo<&W::frameMessages>, "frameMessages", K::Frame, "pages", nullptr, std::nullopt},
    {nullptr, "frameIngameMessages", K::BoldFrame, "frameMessages", "Ingame messages",
     std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "frameIngameMessages", nullptr, std::nullopt},
    {BindTo<&W::ckIngameMess>, "ckIngameMess", K::Check, kUnnamed,
     "Don't show the ingame setting messages.", std::nullopt},
    {BindTo<&W::ckIngameMessOnChange>, "ckIngameMessOnChange", K::Check, kUnnamed,
     "Don't show the program's name when changing settings.", std::nullopt},
    {BindTo<&W::ckIngameMessOnAuto>, "ckIngameMessOnAuto", K::Check, kUnnamed,
     "Don't show the program's name when sending auto messages.", std::nullopt},
    {nullptr, "framePrivateMessages", K::BoldFrame, "frameMessages", "Private messages",
     std::nullopt},
    {nullptr, kUnnamed, K::FrameBox, "framePrivateMessages", nullptr, std::nullopt},
    {BindTo<&W::lblMessagesTextColor>, "lblMessagesTextColor", K::Label, kUnnamed,
     "Text color:", std::nullopt},
    // Buttons without a caption, read by their colour.
    {bindColour<0>, "cmdMessagesPMColor0", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<1>, "cmdMessagesPMColor1", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<2>, "cmdMessagesPMColor2", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<3>, "cmdMessagesPMColor3", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<4>, "cmdMessagesPMColor4", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<5>, "cmdMessagesPMColor5", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<6>, "cmdMessagesPMColor6", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<7>, "cmdMessagesPMColor7", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<8>, "cmdMessagesPMColor8", K::Button, kUnnamed, nullptr, std::nullopt},
    {bindColour<9>, "cmdMessagesPMColor9", K::Button, kUnnamed, nullptr, std::nullopt},
    {BindTo<&W::lblMessagesCurrentColor>, "lblMessagesCurrentColor", K::Label, kUnnamed,
     "Current color:", std::nullopt},
    {BindTo<&W::lblMessagesCurColor>, "lblMessagesCurColor", K::Picture, kUnnamed, nullptr,
     std::nullopt},
    // Ingame Chat.
    {BindTo<&W::frameIngameChat>, "frameIngameChat", K::Frame, "pages", nullptr, std::nullopt},
    {BindTo<&W::ckIngameChat>, "ckIngameChat", K::Check, "frameIngameChat", "Enable Ingame Chat.",
     std::nullopt},
    {BindTo<&W::txtIngameChatPort>, "txtIngameChatPort", K::Edit, "frameIngameChat", nullptr,
     std::nullopt, ui::RowOptions{.label = "lblIngameChatPort"}},
    {BindTo<&W::txtIngameChatUconLogin>, "txtIngameChatUconLogin", K::Edit, "frameIngameChat",
     nullptr, std::nullopt, ui::RowOptions{.label = "lblIngameChatUconLogin"}},
    {BindTo<&W::txtIngameChatUconPassword>, "txtIngameChatUconPassword", K::Edit, "frameIngameChat",
     nullptr, std::nullopt, ui::RowOptions{.label = "lblIngameChatUconPassword"}},
    {BindTo<&W::lblIngameChatPort>, "lblIngameChatPort", K::Label, "frameIngameChat",
     "Port:", std::nullopt},
    {BindTo<&W::lblIngameChatUconLogin>, "lblIngameChatUconLogin", K::Label, "frameIngameChat",
     "UCON login:", std::nullopt},
    {BindTo<&W::lblIngameChatUconPassword>, "lblIngameChatUconPassword", K::Label,
     "frameIngameChat", "UCON password:", std::nullopt},
    {BindTo<&W::lblIngameChatMessages>, "lblIngameChatMessages", K::Label, "frameIngameChat",
     "Messages", std::nullopt},
    {BindTo<&W::ckIngameChatShowJoinLeave>, "ckIngameChatShowJoinLeave", K::Check,
     "frameIngameChat", "Show players join and leave in chat console.", std::nullopt},
    {BindTo<&W::ckIngameChatWelcome>, "ckIngameChatWelcome", K::Check, "frameIngameChat",
     "Enable welcome message.", std::nullopt},
    {BindTo<&W::ssMessages>, "ssMessages", K::Own, "frameIngameChat", nullptr, std::nullopt},
    // The page of the bad words tab.
    {nullptr, kUnnamed, K::Container, "ssMessages", nullptr, std::nullopt},
    {BindTo<&W::ckIngameChatBadWordsWarn>, "ckIngameChatBadWordsWarn", K::Check, kUnnamed,
     "Warn player when using bad word.", std::nullopt},
    {BindTo<&W::ckIngameChatBadWordsKick>, "ckIngameChatBadWordsKick", K::Check, kUnnamed,
     "Kick player when using bad word.", std::nullopt},
    {BindTo<&W::ckIngameChatBadWordsBan>, "ckIngameChatBadWordsBan", K::Check, kUnnamed,
     "Ban player temporary when using bad word.", std::nullopt},
    {BindTo<&W::lstIngameChatBadWords>, "lstIngameChatBadWords", K::List, kUnnamed, nullptr,
     std::nullopt, ui::RowOptions{.accessibleName = "Bad Words"}},
    {BindTo<&W::cmdIngameChatBadWordsRemove>, "cmdIngameChatBadWordsRemove", K::Button, kUnnamed,
     "Remove", std::nullopt},
    {BindTo<&W::cmdIngameChatBadWordsAdd>, "cmdIngameChatBadWordsAdd", K::Button, kUnnamed, "Add",
     std::nullopt},
    // The page of the advertising tab.
    {nullptr, kUnnamed, K::Container, "ssMessages", nullptr, std::nullopt},
    {BindTo<&W::ckIngameChatAdvertisingWarn>, "ckIngameChatAdvertisingWarn", K::Check, kUnnamed,
     "Warn player when advertising.", std::nullopt},
    {BindTo<&W::ckIngameChatAdvertisingKick>, "ckIngameChatAdvertisingKick", K::Check, kUnnamed,
     "Kick player when advertising.", std::nullopt},
    {BindTo<&W::ckIngameChatAdvertisingBan>, "ckIngameChatAdvertisingBan", K::Check, kUnnamed,
     "Ban player temporary when advertising.", std::nullopt},
    {BindTo<&W::lstIngameChatAdvertising>, "lstIngameChatAdvertising", K::List, kUnnamed, nullptr,
     std::nullopt, ui::RowOptions{.accessibleName = "Advertising"}},
    {BindTo<&W::cmdIngameChatAdvertisingRemove>, "cmdIngameChatAdvertisingRemove", K::Button,
     kUnnamed, "Remove", std::nullopt},
    {BindTo<&W::cmdIngameChatAdvertisingAdd>, "cmdIngameChatAdvertisingAdd", K::Button, kUnnamed,
     "Add", std::nullopt},
    {BindTo<&W::lblIngameChatNote>, "lblIngameChatNote", K::Label, "frameIngameChat",
     "If you want to use this you first have to upload the ''pbucon.use'' file to the ''pb'' "
     "directory on your gameserver and restart your gameserver!",
     std::nullopt},
    {BindTo<&W::cmdIngameChatFile>, "cmdIngameChatFile", K::Button, "frameIngameChat",
     "Click here for the pbucon.use file", std::nullopt},
    // Game Directory's: a heading and a row for each game, in the order of GameFolderRows().
    {BindTo<&W::frameGameDirectory>, "frameGameDirectory", K::Frame, "pages", nullptr,
     std::nullopt},
    {BindTo<&W::ckCloseOnStart>, "ckCloseOnStart", K::Check, "frameGameDirectory",
     "Bring ReZ Uvelvane to tray when joining the server.", std::nullopt},
    {BindTo<&W::ckNameShowJoin>, "ckNameShowJoin", K::Check, "frameGameDirectory",
     "Show message that you join with ReZ Uvelvane.", std::nullopt},
    {bindGame<0, &W::GameRow::heading>, kUnnamed, K::Label, "frameGameDirectory",
     "Call of Duty:", std::nullopt},
    {bindGame<0, &W::GameRow::folder>, "lblGameDir", K::Label, "frameGameDirectory", nullptr,
     std::nullopt},
    {bindGame<0, &W::GameRow::cmdTest>, "cmdTestCoD", K::Button, "frameGameDirectory", "Test",
     std::nullopt},
    {bindGame<0, &W::GameRow::cmdReset>, "cmdResetDir", K::Button, "frameGameDirectory", "Reset",
     std::nullopt},
    {bindGame<0, &W::GameRow::cmdSet>, "cmdSetDir", K::Button, "frameGameDirectory",
     "Set Directory", std::nullopt},
    {bindGame<1, &W::GameRow::heading>, kUnnamed, K::Label, "frameGameDirectory",
     "Call of Duty United Offensive:", std::nullopt},
    {bindGame<1, &W::GameRow::folder>, "lblGameUODir", K::Label, "frameGameDirectory", nullptr,
     std::nullopt},
    {bindGame<1, &W::GameRow::cmdTest>, "cmdTestCoDUO", K::Button, "frameGameDirectory", "Test",
     std::nullopt},
    {bindGame<1, &W::GameRow::cmdReset>, "cmdResetUODir", K::Button, "frameGameDirectory", "Reset",
     std::nullopt},
    {bindGame<1, &W::GameRow::cmdSet>, "cmdSetUODir", K::Button, "frameGameDirectory",
     "Set Directory", std::nullopt},
    {bindGame<2, &W::GameRow::heading>, kUnnamed, K::Label, "frameGameDirectory",
     "Call of Duty 2:", std::nullopt},
    {bindGame<2, &W::GameRow::folder>, "lblGame2Dir", K::Label, "frameGameDirectory", nullptr,
     std::nullopt},
    {bindGame<2, &W::GameRow::cmdTest>, "cmdTestCoD2", K::Button, "frameGameDirectory", "Test",
     std::nullopt},
    {bindGame<2, &W::GameRow::cmdReset>, "cmdReset2Dir", K::Button, "frameGameDirectory", "Reset",
     std::nullopt},
    {bindGame<2, &W::GameRow::cmdSet>, "cmdSet2Dir", K::Button, "frameGameDirectory",
     "Set Directory", std::nullopt},
    {bindGame<3, &W::GameRow::heading>, kUnnamed, K::Label, "frameGameDirectory",
     "Call of Duty 4:", std::nullopt},
    {bindGame<3, &W::GameRow::folder>, "lblGame4Dir", K::Label, "frameGameDirectory", nullptr,
     std::nullopt},
    {bindGame<3, &W::GameRow::cmdTest>, "cmdTestCoD4", K::Button, "frameGameDirectory", "Test",
     std::nullopt},
    {bindGame<3, &W::GameRow::cmdReset>, "cmdReset4Dir", K::Button, "frameGameDirectory", "Reset",
     std::nullopt},
    {bindGame<3, &W::GameRow::cmdSet>, "cmdSet4Dir", K::Button, "frameGameDirectory",
     "Set Directory", std::nullopt},
    // Under the pages: the warning sign before its note, and the buttons.
    {BindTo<&W::lblRestart>, "lblRestart", K::Label, nullptr,
     "Changing some of the options may require restarting the application.", std::nullopt},
    {nullptr, kUnnamed, K::Own, nullptr, nullptr, std::nullopt},
    {BindTo<&W::cmdOK>, "cmdOK", K::Button, nullptr, "OK", std::nullopt},
    {BindTo<&W::cmdCancel>, "cmdCancel", K::Button, nullptr, "Cancel", std::nullopt},
    {BindTo<&W::cmdApply>, "cmdApply", K::Button, nullptr, "Apply", std::nullopt},
};

// A bold frame whose box, made in it, holds its controls one under the other.
QVBoxLayout* framed(QVBoxLayout* page, QWidget* box) {
    // The box is the only handle a caller can get, because it has no name and no member. Its
    // parent is the bold frame, as each FrameBox row in kControls names its frame as parent.
    QWidget* frame = box->parentWidget();
    // The frame's own layout holds nothing but the box, which therefore follows the frame's size.
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(box);
    // This layout is returned empty. The caller adds the controls to it, and until then they have
    // no place in the box.
    auto* layout = new QVBoxLayout(box);
    // The layout of the frame already keeps a margin around the box, so a second one here would
    // indent the controls twice.
    layout->setContentsMargins(0, 0, 0, 0);
    // Frames stand on the page in the order of the calls to framed, whatever their order in
    // kControls.
    page->addWidget(frame);
    return layout;
}

// What sets one slider apart from another. The lower end is not here because sliderWithValue
// starts every range at 1.
struct SliderRange {
    // Must equal the name of the slider's row in kControls, as ownControl finds the range by
    // comparing the two.
    const char* name;
    // The highest number of seconds that can be chosen, itself included.
    int maximum;
    // The value the slider shows when it is made. It belongs between 1 and maximum, since QSlider
    // pulls a value outside its range to the nearer end.
    int start;
};

// A new slider row of kind Own needs an entry here too. Without one ownControl returns null for
// it, and createControls takes the row for the warning sign.
constexpr SliderRange kSliders[] = {
    {"sldPingMeter", 20, W::kPingSliderStart},
    {"slrConsoleClear", 65, W::kConsoleSliderStart},
    {"slrConsoleStatus", 65, W::kConsoleSliderStart},
};

// A slider with the seconds it stands at beside it, the two in a row of their own that the page
// lays out.
QSlider* sliderWithValue(QWidget* parent, const SliderRange& range) {
    // The slider starts as a child of the given parent and moves into the row widget below, once
    // that exists.
    auto* bar = new QSlider(Qt::Horizontal, parent);
    // The range comes before the value, because a QSlider limits a new value to the range it has
    // at that moment.
    bar->setRange(1, range.maximum);
    bar->setValue(range.start);
    bar->setTickPosition(QSlider::TicksBelow);
    // A mark for each second on a short scale and for every fifth on a long one: a maximum of 20
    // gives an interval of 1, and a maximum of 65 gives 5.
    bar->setTickInterval(range.maximum > 20 ? 5 : 1);
    // The row is what a page puts in its layout, although the function returns the slider. Callers
    // reach the row through the slider's parentWidget().
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // From here on the slider's parent is the row and not the box. layOutServerPage and
    // layOutConsolePage depend on this when they add the parent of the slider.
    bar->setParent(row);
    auto* value = new QLabel(row);
    value->setTextFormat(Qt::PlainText);
    // Room for three digits, more than the two the ranges need, so the slider does not change its
    // length when the number goes from 9 to 10.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    // The start value was set before the connection below exists, so no signal brings it to the
    // label and it is written once by hand.
    value->setNum(bar->value());
    // The label is also the context object of the connection, so Qt drops the connection when the
    // label is destroyed and the captured pointer is not used after that.
    QObject::connect(bar, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
    // Only the slider has a stretch, so it takes the width left over and the number keeps to its
    // own.
    layout->addWidget(bar, 1);
    layout->addWidget(value);
    return bar;
}

// The picture comes from the style of the parent, so it matches the warning icon the platform
// shows in its message boxes.
QLabel* warningSign(QWidget* parent) {
    auto* sign = new QLabel(parent);
    // The size is an upper limit: QIcon may hand back a smaller pixmap than 24 by 24 but does not
    // enlarge one.
    sign->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    return sign;
}

// The controls only this window has: the stack of pages, the tabs of the word lists and the
// sliders; null for the warning sign, the one without a name.
QWidget* ownControl(const Row& row, QWidget* parent) {
    // Wrapped so that == compares the characters. Two const char pointers would be compared by
    // address, and equal literals need not share one.
    const QLatin1String name(row.name);
    if (name == QLatin1String("pages"))
        return new QStackedWidget(parent);
    if (name == QLatin1String("ssMessages"))
        return new QTabWidget(parent);
    // The three sliders differ only in name and numbers, so they share one lookup:
    // "slrConsoleClear" matches the second entry and gets a range of 1 to 65.
    for (const SliderRange& slider : kSliders) {
        if (name == QLatin1String(slider.name))
            return sliderWithValue(parent, slider);
    }
    return nullptr;
}

}  // namespace

// The order of the steps matters. The controls must exist before the layOut methods use the
// members the rows have bound, and those methods find boxes and tab pages through the parents that
// the rows set. The pages then go into the stack, and the outer layout comes last.
void frmPreferences::createControls() {
    // The sign's row has no binder and the window no member for it, so this local variable carries
    // it from the callback to the bottom row of the layout.
    QLabel* restartSign = nullptr;
    // The kit calls back here for the controls it cannot make itself. The capture is by reference,
    // which holds because restartSign is read further down, after the controls have been made.
    ui::MakeControls(*this, this, kControls, [&restartSign](const Row& row, QWidget* parent) {
        QWidget* own = ownControl(row, parent);
        // Null from ownControl stands for the warning sign. Exactly one row may end up here, since
        // a second one would overwrite restartSign and leave the first sign out of the layout.
        if (!own)
            own = restartSign = warningSign(parent);
        return own;
    });
    // The captions are in the same order as the pages added to the stack below, so a row number in
    // this list and an index in the stack mean the same page: 0 is General, 5 the game
    // directories. Change both together.
    lstMenu->addItems({QStringLiteral("General"), QStringLiteral("Server"),
                       QStringLiteral("Console"), QStringLiteral("Messages"),
                       QStringLiteral("Ingame Chat"), QStringLiteral("Game Directory's")});
    // Measured after the captions are in, as the hint is the width of the widest item. The list
    // then keeps that width plus 24 pixels, and the pages get the rest.
    lstMenu->setFixedWidth(lstMenu->sizeHintForColumn(0) + 24);
    lblPrefTitle->setFont(ui::Verdana(12, true));
    cmdOK->setDefault(true);

    layOutGeneralPage();
    layOutServerPage();
    layOutConsolePage();
    layOutMessagesPage();
    layOutIngameChatPage();
    layOutGameDirectoryPage();
    // The frames are already children of the stack through their rows, but a QStackedWidget shows
    // as pages only what addWidget gives it. This order sets the indexes.
    for (QWidget* page : {frameGeneral, frameServer, frameConsole, frameMessages, frameIngameChat,
                          frameGameDirectory})
        pages->addWidget(page);

    // The inner layouts are made without a parent. addLayout hands each one to the layout around
    // it, and in the end they all belong to the one set on the window.
    auto* right = new QVBoxLayout;
    right->addWidget(lblPrefTitle);
    // The stretch gives spare height to the pages, so the title stays one line high at the top.
    right->addWidget(pages, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(lstMenu);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(restartSign);
    // The note takes the spare width, which pushes the three buttons to the right edge.
    bottom->addWidget(lblRestart, 1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    bottom->addWidget(cmdApply);
    // Made with the window as parent, this becomes the window's layout. A widget can have only
    // one, so anything added later has to go into this one.
    auto* layout = new QVBoxLayout(this);
    // Only the upper part grows with the window, while the note and the buttons keep their height
    // at the bottom.
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
}

// Six bold frames, one under the other. Each box is found as the parent of a control in it,
// because the boxes are unnamed; a control moved to another box in kControls therefore takes its
// frame with it.
void frmPreferences::layOutGeneralPage() {
    auto* page = new QVBoxLayout(frameGeneral);
    QVBoxLayout* language = framed(page, cmbLanguage->parentWidget());
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(lblLanguage);
    // The list of languages fills the line, and the label keeps its natural width.
    languageRow->addWidget(cmbLanguage, 1);
    language->addLayout(languageRow);

    framed(page, ckMainCloseButton->parentWidget())->addWidget(ckMainCloseButton);
    // Two controls share this box, so the layout is kept in a variable. Calling framed again for
    // the second one would try to give the same frame another layout.
    QVBoxLayout* startup = framed(page, ckServProWin->parentWidget());
    startup->addWidget(ckServProWin);
    startup->addWidget(ckCheckForUpdate);
    framed(page, ckConnectOnSelect->parentWidget())->addWidget(ckConnectOnSelect);
    // Without the alignment a vertical layout would stretch the button over the whole width of the
    // box.
    framed(page, cmdDefWinSize->parentWidget())->addWidget(cmdDefWinSize, 0, Qt::AlignLeft);
    framed(page, ckRetrieveWhenOpening->parentWidget())->addWidget(ckRetrieveWhenOpening);
    // The stretch takes the height that is left, so the frames stay together at the top and do not
    // spread over the page.
    page->addStretch(1);
}

void frmPreferences::layOutServerPage() {
    auto* page = new QVBoxLayout(frameServer);
    // The box is looked up through the check box and not the slider, whose parent is the row made
    // by sliderWithValue.
    QVBoxLayout* ping = framed(page, ckPingMeter->parentWidget());
    ping->addWidget(ckPingMeter);
    // Adds the row with the slider and its number. Adding the slider itself would move it out of
    // that row and leave the number behind.
    ping->addWidget(sldPingMeter->parentWidget());
    page->addStretch(1);
}

// One frame for the names and two of the same build, each with a check box and the slider for its
// seconds.
void frmPreferences::layOutConsolePage() {
    auto* page = new QVBoxLayout(frameConsole);
    framed(page, ckConsoleHideColorNames->parentWidget())->addWidget(ckConsoleHideColorNames);
    // Each pair must name a check box and the slider from the same box in kControls, since the
    // frame is found through the check box alone.
    for (const auto& [check, bar] : {std::pair{ckConsoleClear, slrConsoleClear},
                                     std::pair{ckConsoleStatus, slrConsoleStatus}}) {
        QVBoxLayout* frame = framed(page, check->parentWidget());
        frame->addWidget(check);
        // The slider's row again, so that the number moves along with it.
        frame->addWidget(bar->parentWidget());
    }
    page->addStretch(1);
}

// Two frames: the check boxes for ingame messages, and the colour buttons with the sample of the
// current colour.
void frmPreferences::layOutMessagesPage() {
    auto* page = new QVBoxLayout(frameMessages);
    QVBoxLayout* ingame = framed(page, ckIngameMess->parentWidget());
    ingame->addWidget(ckIngameMess);
    ingame->addWidget(ckIngameMessOnChange);
    ingame->addWidget(ckIngameMessOnAuto);

    // Any control of the box would do to find it, as the label, the buttons and the sample all
    // have the same parent.
    QVBoxLayout* pm = framed(page, lblMessagesCurColor->parentWidget());
    auto* colours = new QHBoxLayout;
    colours->addWidget(lblMessagesTextColor);
    // This loop goes by digit, as the index in the array is the digit of the colour code. The
    // order on screen is left to the next loop, where i % 10 turns 1 to 9 into themselves and 10
    // into 0.
    for (int i = 0; i < 10; ++i) {
        cmdMessagesPMColor[i]->setFixedSize(20, 20);
        // The buttons have no text, so a screen reader would have nothing to read out without this
        // name.
        cmdMessagesPMColor[i]->setAccessibleName(ui::ColourCodeName(i));
        // Button 4, for example, is described as "Private message colour ^4".
        cmdMessagesPMColor[i]->setAccessibleDescription(
            QStringLiteral("Private message colour ^%1").arg(i));
    }
    // On screen 1 to 9, then 0.
    for (int i = 1; i <= 10; ++i)
        colours->addWidget(cmdMessagesPMColor[i % 10]);
    // Keeps the buttons next to each other at the left when the page is wider than they need.
    colours->addStretch(1);
    pm->addLayout(colours);
    auto* current = new QHBoxLayout;
    current->addWidget(lblMessagesCurrentColor);
    lblMessagesCurColor->setFrameShape(QFrame::Box);
    // The sample has neither text nor picture here to give it a size, so it is set outright.
    lblMessagesCurColor->setFixedSize(40, 20);
    // A QLabel normally leaves its background to its parent. With this on, Qt fills it from the
    // label's own palette, so a colour set there shows.
    lblMessagesCurColor->setAutoFillBackground(true);
    current->addWidget(lblMessagesCurColor);
    current->addStretch(1);
    pm->addLayout(current);
    page->addStretch(1);
}

// Both word tabs have the same grid: the three check boxes across both columns in rows 0 to 2,
// then the list at the left with the buttons beside it. The arguments of one type can be swapped
// without an error from the compiler, so keep to the order, with remove before add.
void frmPreferences::layOutWordTab(QCheckBox* warn, QCheckBox* kick, QCheckBox* ban,
                                   QListWidget* list, QPushButton* remove, QPushButton* add) {
    // The page of the tab is unnamed and is found as the parent of the first check box. The other
    // five controls must be on that same page.
    auto* layout = new QGridLayout(warn->parentWidget());
    layout->addWidget(warn, 0, 0, 1, 2);
    layout->addWidget(kick, 1, 0, 1, 2);
    layout->addWidget(ban, 2, 0, 1, 2);
    // Starts in row 3 and covers rows 3 to 5 of the first column. The buttons use rows 3 and 4, so
    // row 5 leaves an empty cell under them.
    layout->addWidget(list, 3, 0, 3, 1);
    layout->addWidget(add, 3, 1);
    layout->addWidget(remove, 4, 1);
}

// From top to bottom: the main switch, the login fields, the message options, the word tabs and
// the note with its button.
void frmPreferences::layOutIngameChatPage() {
    auto* page = new QVBoxLayout(frameIngameChat);
    page->addWidget(ckIngameChat);
    // The field shows a mask character for each one typed, while text() still returns what was
    // entered.
    txtIngameChatUconPassword->setEchoMode(QLineEdit::Password);
    // One grid for the three fields, so that they start at the same left edge however long their
    // labels are.
    auto* fields = new QGridLayout;
    fields->addWidget(lblIngameChatPort, 0, 0);
    fields->addWidget(txtIngameChatPort, 0, 1);
    fields->addWidget(lblIngameChatUconLogin, 1, 0);
    fields->addWidget(txtIngameChatUconLogin, 1, 1);
    fields->addWidget(lblIngameChatUconPassword, 2, 0);
    fields->addWidget(txtIngameChatUconPassword, 2, 1);
    page->addLayout(fields);

    page->addWidget(lblIngameChatMessages);
    page->addWidget(ckIngameChatShowJoinLeave);
    page->addWidget(ckIngameChatWelcome);

    layOutWordTab(ckIngameChatBadWordsWarn, ckIngameChatBadWordsKick, ckIngameChatBadWordsBan,
                  lstIngameChatBadWords, cmdIngameChatBadWordsRemove, cmdIngameChatBadWordsAdd);
    // The container is already a child of the tab widget, but it becomes a tab only through
    // addTab. The order of the two addTab calls is the order of the tabs.
    ssMessages->addTab(ckIngameChatBadWordsWarn->parentWidget(), QStringLiteral("Bad Words "));
    layOutWordTab(ckIngameChatAdvertisingWarn, ckIngameChatAdvertisingKick,
                  ckIngameChatAdvertisingBan, lstIngameChatAdvertising,
                  cmdIngameChatAdvertisingRemove, cmdIngameChatAdvertisingAdd);
    ssMessages->addTab(ckIngameChatAdvertisingWarn->parentWidget(), QStringLiteral("Advertising "));
    // The tabs take all the spare height, so this page needs no stretch at its end.
    page->addWidget(ssMessages, 1);

    // Without wrapping, the long note would ask for its full length on one line and force the
    // page, and the window with it, to that width.
    lblIngameChatNote->setWordWrap(true);
    page->addWidget(lblIngameChatNote);
    page->addWidget(cmdIngameChatFile, 0, Qt::AlignLeft);
}

// Relies on the bindGame rows having filled every field of every element of gameRows, as the loop
// uses the pointers without a check.
void frmPreferences::layOutGameDirectoryPage() {
    auto* page = new QVBoxLayout(frameGameDirectory);
    page->addWidget(ckCloseOnStart);
    page->addWidget(ckNameShowJoin);
    // By reference, as a GameRow is only a set of pointers to lay out. Each game gets its heading
    // on one line and the folder with its three buttons on the next.
    for (GameRow& row : gameRows) {
        page->addWidget(row.heading);
        // The folder label has no text in its row, so the box marks its place even while it is
        // empty.
        row.folder->setFrameShape(QFrame::Box);
        row.folder->setMinimumWidth(260);
        auto* line = new QHBoxLayout;
        // The folder takes the spare width. As the three buttons have the same captions for every
        // game, they line up in columns down the page.
        line->addWidget(row.folder, 1);
        line->addWidget(row.cmdTest);
        line->addWidget(row.cmdReset);
        line->addWidget(row.cmdSet);
        page->addLayout(line);
    }
    page->addStretch(1);
}

}  // namespace desktop
