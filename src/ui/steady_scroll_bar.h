#pragma once
// A scroll bar that paints again only when what it shows changes. A console growing by
// thousands of lines a second moves the range at every show, yet past a few hundred lines the
// slider stands at the bottom at its least length, and a paint of it costs more than the text's.

#include <QScrollBar>

#include <optional>

namespace ui {

class SteadyScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // Range, page and value set together, judged once they all are: on the way, a range that
    // grew leaves the value short of the end for a moment.
    template <typename Set>
    void setTogether(Set set) {
        m_setting = true;
        set();
        m_setting = false;
        if (!m_painted || look() != *m_painted)
            update();
    }

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QRect slider;
        bool atMinimum;
        bool atMaximum;
        bool operator==(const Look&) const = default;
    };

    Look look() const;

    std::optional<Look> m_painted;
    bool m_setting = false;
};

}  // namespace ui
