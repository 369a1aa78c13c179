#pragma once

#include "widgets/screen.h"

#include <QLabel>
#include <QLineEdit>

namespace korvane {

/// The Database Backup screen. What follows its closing, at shut-down or otherwise, is up to whoever shows it.
class BackupScreen : public Screen {
public:
    explicit BackupScreen(Installation& site);

private:
    void choose_folder();
    void back_up_now();
    void show_last_backup();

    QLineEdit* lcbkupdir_; ///< The backup folder. What is typed here is used, but not stored.
    QLineEdit* last_backup_;
    QLabel* completed_;
};

} // namespace korvane
