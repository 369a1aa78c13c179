#pragma once

#include <QProcess>

namespace korvane::test {

/// One of the real programs, started without a display in an installation folder and killed when this object goes.
/// Programs started in the same folder find each other's single-instance service, and nobody else's.
class RunningProgram : public QProcess {
public:
    RunningProgram(const QString& name, const QString& folder);
    ~RunningProgram() override;
    Q_DISABLE_COPY_MOVE(RunningProgram)

    /// Waits until the program paints a widget of this class, or with this objectName in quotes.
    bool shows(const QByteArray& widget);
    bool has_shown(const QByteArray& widget);

private:
    QByteArray log_;
};

} // namespace korvane::test
