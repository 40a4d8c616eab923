#pragma once
// A window's face for one of its parts: a struct of the controls the part uses, handed to it in
// place of the window's class. The face declares each control once, by its type and its name,
// in a list that REZUV_FACE_CONTROLS turns into its members (pointers named as the controls) and
// their table; FillControls fills every one of them from the window's controls and menu items by
// that name, their objectName. What is not a control (the window itself, timers, callbacks) the
// one who fills the face hands over in its other members.
//
//     #define REZUV_GREETING_CONTROLS(X) X(QLineEdit, txtName) X(QPushButton, cmdGo)
//     struct GreetingControls {
//         ui::Form& window;
//         REZUV_FACE_CONTROLS(GreetingControls, REZUV_GREETING_CONTROLS)
//     };
//     #undef REZUV_GREETING_CONTROLS
//
//     GreetingControls face{.window = window};
//     ui::FillControls(face, window);

#include "ui/member_of.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <span>

namespace ui {

// One control of a face: its name and the member it fills.
template <typename Face>
struct FaceControl {
    const char* name;
    // Sets the member to control and says true when control is of the member's type; else
    // leaves the member as it was.
    bool (*take)(Face& face, QObject* control);
    const QObject* (*held)(const Face& face);
};

namespace detail {

template <auto Member>
bool takeControl(typename MemberOf<decltype(Member)>::Window& face, QObject* control) {
    auto* typed = dynamic_cast<typename MemberOf<decltype(Member)>::Pointer>(control);
    if (!typed)
        return false;
    face.*Member = typed;
    return true;
}

template <auto Member>
const QObject* heldControl(const typename MemberOf<decltype(Member)>::Window& face) {
    return face.*Member;
}

}  // namespace detail

// Fills each control of the face from the objects below window that bear its name: the first of
// the member's type. One that none bears stays null.
template <typename Face>
void FillControls(Face& face, const QObject& window) {
    for (const FaceControl<Face>& control : Face::faceControls()) {
        for (QObject* named : window.findChildren<QObject*>(QLatin1String(control.name))) {
            if (control.take(face, named))
                break;
        }
    }
}

// The face, its controls filled from window.
template <typename Face>
Face Filled(Face face, const QObject& window) {
    FillControls(face, window);
    return face;
}

// The names of the face's controls that are null: those its window did not have.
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

// The members and the table of a face's controls; LIST(X) names each with X(Type, name). The
// table is a template so that it is made only where a face is filled, where every control's
// type is complete; the face's own header needs no more than their declarations.
#define REZUV_FACE_CONTROLS(Self, LIST)                                                \
    LIST(REZUV_FACE_MEMBER)                                                            \
    template <typename Face = Self>                                                    \
    static std::span<const ::ui::FaceControl<Face>> faceControls() {                   \
        static constexpr ::ui::FaceControl<Face> kControls[] = {LIST(REZUV_FACE_ROW)}; \
        return kControls;                                                              \
    }
#define REZUV_FACE_MEMBER(Type, name) Type* name = nullptr;
#define REZUV_FACE_ROW(Type, name) \
    {#name, ::ui::detail::takeControl<&Face::name>, ::ui::detail::heldControl<&Face::name>},
