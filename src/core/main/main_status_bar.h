#pragma once
// The main window's status bar sb1: five panels counted from 1, each a plain text with a Tag;
// panel 1 also shows a small picture before its text. Panels 1 to 4 are at least 1440 twips
// wide and grow with their text; panel 5 takes the rest of the bar.

#include <QPixmap>
#include <QStatusBar>
#include <QString>

#include <array>

class QLabel;

namespace core {

class MainStatusBar : public QStatusBar {
public:
    static constexpr int kPanels = 5;

    explicit MainStatusBar(QWidget* parent = nullptr);

    // panel is 1..5; any other number reads empty and writes nothing.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QString panelTag(int panel) const;
    void setPanelTag(int panel, const QString& tag);
    // Only panel 1 has a picture; a null pixmap clears it.
    void setPanelPicture(int panel, const QPixmap& picture);
    QPixmap panelPicture(int panel) const;

    QLabel* panel(int panel) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePicture();

    static bool valid(int panel) { return panel >= 1 && panel <= kPanels; }

    std::array<QLabel*, kPanels> m_panels{};
    std::array<QString, kPanels> m_tags;
    QLabel* m_picture = nullptr;
};

}  // namespace core
