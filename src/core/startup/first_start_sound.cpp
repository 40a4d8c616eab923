#include "first_start_sound.h"

#include <QApplication>

namespace core {

void playFirstStartSound() {
    // The program links no sound library; the desktop's own bell is the sound of our own it has.
    QApplication::beep();
}

}  // namespace core
