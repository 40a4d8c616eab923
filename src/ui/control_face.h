#pragma once
// A window's face for one of its parts: a struct of the controls the part uses, handed to it in
// place of the window's class. The face declares each control once, by its type and its name,
// in a list that REZUV_FACE_CONTROLS turns into its members (pointers named as the controls) and
// their table; Filled fills every one of them from the window's member of that name, where the
// window's class is known, so a name the window lacks or a control of another type fails the
// build. What is not a control (the window itself, timers, callbacks) the one who fills the face
// hands over in its other members.
//
//     #define REZUV_GREETING_CONTROLS(X) X(QLineEdit, txtName) X(QPushButton, cmdGo)
//     struct GreetingControls {
//         ui::Form& window;
//         REZUV_FACE_CONTROLS(GreetingControls, REZUV_GREETING_CONTROLS)
//     };
//     #undef REZUV_GREETING_CONTROLS
//
//     GreetingControls face = ui::Filled(GreetingControls{.window = window}, window);

#include "ui/member_of.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <span>
#include <type_traits>

namespace ui {

// One control of a face: its name and the member it fills.
template <typename Face>
struct FaceControl {
    const char* name;
    const QObject* (*held)(const Face& face);
};

namespace detail {

// The window's control of a face's: the member of its name, of the type the face says.
template <typename Control, typename Held>
Control* faceControl(Held* held) {
    static_assert(std::is_same_v<Held, Control>,
                  "a face's control is of the type the window holds it by");
    return held;
}

template <auto Member>
const QObject* heldControl(const typename MemberOf<decltype(Member)>::Window& face) {
    return face.*Member;
}

}  // namespace detail

// The face, each of its controls taken from the window's member of its name.
template <typename Face, typename Window>
Face Filled(Face face, Window& window) {
    face.takeControls(window);
    return face;
}

// The names of the face's controls that are null: those the window had not made.
template <typename Face>
QStringList UnfilledControls(const Face& face) {
    QStringList names;
    for (const FaceControl<Face>& control : Face::faceControls()) {
        if (!control.held(face))
            names << QLatin1String(control.name);
    }
    return names;
}

}  // namespace ui

// The members, their filling and the table of a face's controls; LIST(X) names each with
// X(Type, name). The filling and the table are templates so that they are made only where a face
// is filled, where the window's class and every control's type are known; the face's own header
// needs no more than their declarations.
#define REZUV_FACE_CONTROLS(Self, LIST)                                                \
    LIST(REZUV_FACE_MEMBER)                                                            \
    template <typename Window>                                                         \
    void takeControls(Window& window) {                                                \
        LIST(REZUV_FACE_TAKE)                                                          \
    }                                                                                  \
    template <typename Face = Self>                                                    \
    static std::span<const ::ui::FaceControl<Face>> faceControls() {                   \
        static constexpr ::ui::FaceControl<Face> kControls[] = {LIST(REZUV_FACE_ROW)}; \
        return kControls;                                                              \
    }
#define REZUV_FACE_MEMBER(Type, name) Type* name = nullptr;
#define REZUV_FACE_TAKE(Type, name) name = ::ui::detail::faceControl<Type>(window.name);
#define REZUV_FACE_ROW(Type, name) {#name, ::ui::detail::heldControl<&Face::name>},
