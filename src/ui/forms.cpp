#include "forms.h"

#include "platform/dialogs.h"
#include "platform/services.h"

namespace ui {

Forms::~Forms() {
    for (auto& form : m_loaded)
        delete form.data();
    for (auto& form : m_unloading)
        delete form.data();
}

void Forms::registerForm(const QString& name, Factory factory) {
    m_factories.insert(name, std::move(factory));
}

QStringList Forms::registered() const {
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

Form* Forms::find(const QString& name) const {
    const auto it = m_loaded.constFind(name);
    return it == m_loaded.cend() ? nullptr : it->data();
}

Form* Forms::load(const QString& name) {
    if (Form* form = find(name))
        return form;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend())
        return nullptr;
    Form* form = (*factory)(m_services, *this);
    m_loaded.insert(name, form);
    form->Form_Load();
    // Form_Load may have unloaded the window again.
    return find(name);
}

Form* Forms::show(const QString& name, bool modal) {
    Form* form = load(name);
    if (!form)
        return nullptr;
    form->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void Forms::hide(const QString& name) {
    if (Form* form = find(name))
        form->hide();
}

void Forms::unload(const QString& name) {
    const auto it = m_loaded.find(name);
    if (it == m_loaded.end())
        return;
    QPointer<Form> form = *it;
    if (form && form->m_chainsAtUnload == ChainsAtUnload::Finish && form->m_chains.underWay()) {
        form->m_unloadWhenIdle = true;
        form->hide();
        return;
    }
    m_loaded.erase(it);
    if (!form)
        return;
    form->m_unloaded = true;
    form->m_chains.endAll();
    form->hide();
    // While a box is open the window stays until it has answered: the box may stand over it
    // (Qt would delete the box with it, inside the box's own loop), and a handler of the window
    // may be waiting for the answer. Gone from the registry all the same: showing the name
    // again loads a new one.
    platform::Dialogs* dialogs = m_services.dialogs;
    if (!dialogs || !dialogs->open()) {
        form->deleteLater();
        return;
    }
    m_unloading.removeAll(nullptr);
    m_unloading.push_back(form);
    dialogs->afterBoxes([form] {
        if (form)
            form->deleteLater();
    });
}

}  // namespace ui
