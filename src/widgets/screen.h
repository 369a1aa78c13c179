#pragma once

#include "records/installation.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>

namespace korvane {

/// What pages, screens and dialogs share: the installation, and the one place where a user's action may fail.
class Acting {
public:
    using Action = std::function<void()>;

    Installation& site() const { return site_; }
    Database& db() const { return site_.db(); }
    Prompts& prompts() const { return site_.prompts(); }

    /// Runs a user's action. If it throws, tells the user what failed and returns false.
    bool attempt(const Action& action) const;

protected:
    Acting(Installation& site, QWidget& self) : site_(site), self_(self) {}
    ~Acting();

    /// A button that commits what is being typed and then attempts `action`. "&" marks the access key.
    QPushButton* button(const QString& caption, const QString& icon, Action action);
    QPushButton* button(const QString& caption, Action action) { return button(caption, {}, std::move(action)); }
    /// The one button of a screen that carries the accent colour.
    QPushButton* primary_button(const QString& caption, const QString& icon, Action action);
    QPushButton* primary_button(const QString& caption, Action action)
    {
        return primary_button(caption, {}, std::move(action));
    }
    QToolButton* icon_button(const QString& icon, const QString& tooltip, Action action);

    /// Like connect(), with `slot` run through attempt(). It takes all of the signal's arguments, or none.
    template <class Sender, class Owner, class... Arguments, class Slot>
    void on(const Sender* sender, void (Owner::*signal)(Arguments...), Slot slot)
    {
        QObject::connect(sender, signal, &self_, [this, slot](Arguments... arguments) {
            attempt([&] {
                if constexpr (std::is_invocable_v<Slot, Arguments...>)
                    slot(arguments...);
                else
                    slot();
            });
        });
    }

private:
    void connect_click(QAbstractButton* button, Action action);

    Installation& site_;
    QWidget& self_;
};

/// A part of a screen or dialog, such as one tab.
class Page : public QWidget, public Acting {
public:
    explicit Page(Installation& site, QWidget* parent = nullptr) : QWidget(parent), Acting(site, *this) {}
};

/// One function of a program, which fills the window under its title until it finishes. It does not know who shows it.
class Screen : public Page {
    Q_OBJECT

public:
    enum class Size {
        full,    ///< Grows with the window.
        compact, ///< A few controls on a card in the middle of the window.
    };

    /// `name` becomes the objectName. setWindowTitle() changes the title later.
    Screen(Installation& site, const QString& name, const QString& title, const QString& icon = {},
           Size size = Size::full);

    /// Whether the menu bar stays usable while this screen is shown.
    virtual bool keeps_menu_bar() const { return false; }
    /// What "Close" does. A screen that has something to ask or store first overrides it, and may decline to finish.
    virtual void request_close() { finish(); }

signals:
    /// The screen's work is over; whoever shows it deletes it later.
    void finished();
    /// Like finished(), but `next` is to be shown in this screen's place. The receiver takes ownership.
    void handed_over(korvane::Screen* next);

protected:
    QVBoxLayout* body() const { return body_; }
    /// The right-hand end of the title line.
    QHBoxLayout* title_line() const { return title_line_; }
    QPushButton* close_button(const QString& caption = "&Close");

    void finish();
    void hand_over(std::unique_ptr<Screen> next);

    void closeEvent(QCloseEvent* event) override;

private:
    QHBoxLayout* title_line_;
    QVBoxLayout* body_;
};

/// A modal dialog over a screen, to be run with exec().
class Dialog : public QDialog, public Acting {
public:
    Dialog(Installation& site, QWidget* parent, const QString& name, const QString& title);

    void done(int result) override;

protected:
    QVBoxLayout* body() const { return body_; }
    /// A button that does what the close box and Esc do: reject().
    QPushButton* close_button(const QString& caption = "&Close");

private:
    QVBoxLayout* body_;
};

} // namespace korvane
