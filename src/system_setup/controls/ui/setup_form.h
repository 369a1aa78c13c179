#pragma once

#include "widgets/bound_form.h"
#include "widgets/screen.h"

namespace korvane {

namespace detail {
/// A base class, so that the record is there before the form that points into it.
struct SetupHolder {
    Setup setup_;
};
} // namespace detail

/// Controls over the setup record. Each change is stored when it is committed; if that fails, the user is told and
/// sees the stored value again. The record is read anew whenever `owner` is shown, so several forms can share it.
class SetupForm : private detail::SetupHolder, public BoundForm {
public:
    SetupForm(Installation& site, QWidget* owner);

    /// With what is being typed.
    const Setup& setup() const { return setup_; }
    void reload();

    /// Calls `apply` now and after each change or reload, to keep other controls in step with the record.
    void follow(std::function<void(const Setup&)> apply);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void store(const QString& field, const QVariant& value);
    void update_followers();

    Installation& site_;
    std::vector<std::function<void(const Setup&)>> followers_;
};

} // namespace korvane
