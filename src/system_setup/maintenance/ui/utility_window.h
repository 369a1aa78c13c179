#pragma once

#include "database/database.h"
#include "platform/prompts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <chrono>

namespace korvane {

/// The window of a maintenance program. Unlike a Screen, it comes up without opening the database.
class UtilityWindow : public QWidget {
protected:
    /// `folder` is the installation. The program's boxes, its failures' among them, carry `box_title`.
    UtilityWindow(const QString& folder, Prompts& prompts, const QString& box_title, const QString& icon,
                  const QString& heading, const QString& text);

    /// Opened at its first use, and held exclusively from then on. Throws Failure.
    Database& db();
    Prompts& prompts() const { return prompts_; }
    const QString& box_title() const { return box_title_; }
    QVBoxLayout* body() const { return body_; }

    /// Shows `text` until the next one replaces it, or for `lasting` if that is given.
    void set_status(const QString& text, std::chrono::milliseconds lasting = {});
    /// Runs `work` under a wait message. If it throws, tells the user what failed and returns false.
    bool work_under(const QString& wait_message, const std::function<void()>& work);

private:
    QString folder_;
    Prompts& prompts_;
    QString box_title_;
    std::optional<Database> db_;
    QLabel* status_;
    QVBoxLayout* body_;
};

} // namespace korvane
