#pragma once
// A line control: a straight horizontal line between X1 and X2 at height Y1, in twips of its
// container, as the design gives it. The window may shift it sideways as a whole when its
// neighbours move; X1 and X2 stay in design terms.

#include <QWidget>

namespace core {

class LineControl : public QWidget {
public:
    LineControl(int x1, int y1, int x2, QWidget* parent = nullptr);

    int x1() const { return m_x1; }
    int x2() const { return m_x2; }
    int y1() const { return m_y1; }
    void setX1(int twips);
    void setX2(int twips);
    // Twips added to both ends.
    void setShift(int twips);
    int shift() const { return m_shift; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    int m_x1;
    int m_y1;
    int m_x2;
    int m_shift = 0;
};

}  // namespace core
