#pragma once

#include "system_setup/controls/ui/setup_form.h"
#include "widgets/screen.h"
class QButtonGroup;

namespace korvane {

/// One step of the wizard. Whatever is entered on it is stored at once.
class WizardPage : public Page {
    Q_OBJECT

public:
    WizardPage(Installation& site, const QString& subject);

    /// Whether the user may go on; as a rule, once every question of the page is answered.
    virtual bool is_ready() const;
    /// Runs before the next page comes to the front.
    virtual void go_on() {}

signals:
    void answered();

protected:
    QVBoxLayout* body() const { return body_; }
    SetupForm& fields() const { return *fields_; }

    /// A question with two options, neither chosen. `take` is told whether the first was chosen. The options' object
    /// names are `name`, "_" and their captions.
    QWidget* question(const QString& name, const QString& text, std::function<void(bool)> take,
                      const QStringList& options = {"Yes", "No"});
    /// A question whose answer is stored in a logical field.
    QWidget* switch_question(const QString& field, const QString& text);

private:
    QVBoxLayout* body_;
    SetupForm* fields_;
    QList<QButtonGroup*> questions_;
};

} // namespace korvane
