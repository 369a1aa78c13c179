#pragma once

#include "inspection_forms/rules/core/reference_texts.h"
#include "widgets/screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace korvane {

/// One long text to read, with its Find panel and its shortcut menu. The text is read when the page is first shown.
class TextPage : public Page {
public:
    TextPage(Installation& site, const ReferenceTexts& texts, const ReferenceTexts::Chapter& chapter);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* find_panel();
    void add_shortcut_menu();

    void remember_words();
    void find_next();
    /// Selects the first occurrence of `words` from `position` on. False, with the caret at the end, if there is none.
    bool scan(const QString& words, qsizetype position);
    Qt::CaseSensitivity sensitivity() const;
    void waitmode(bool waiting);

    const ReferenceTexts& texts_;
    const ReferenceTexts::Chapter& chapter_;
    std::optional<QString> text_; ///< As the box holds it, so that a place in it is a place of the caret.
    QPlainTextEdit* box_;
    QComboBox* words_;
    QCheckBox* case_sensitive_;
    QPushButton* find_;
    QLabel* hint_;
};

} // namespace korvane
