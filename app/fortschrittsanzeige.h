#pragma once

#include <QString>
#include <vector>

class QLabel;
class QProgressBar;

namespace tvd {

// The main window's one progress display: a bar and the text of the work it
// shows. Each piece of work names itself as owner; work begun while other
// work is shown takes the display over until it ends, and then the held work
// shows again with its latest value. Only an owner ends its own showing.
class Fortschrittsanzeige
{
public:
    Fortschrittsanzeige(QProgressBar *balken, QLabel *info);

    // Shows text at 0 %; an owner already holding the display starts anew.
    void beginnen(const void *besitzer, const QString &text);
    // Kept for the owner; shown while it holds the display.
    void setzen(const void *besitzer, int prozent);
    void beenden(const void *besitzer);
    // Whose work is shown; nullptr when the display is hidden.
    const void *besitzer() const;

private:
    struct Arbeit {
        const void *besitzer;
        QString text;
        int prozent;
    };
    void zeigen();

    QProgressBar *m_balken;
    QLabel *m_info;
    std::vector<Arbeit> m_arbeiten;  // the last one is shown
};

}  // namespace tvd
