/*
 * Keeps the running pieces of work in a list and shows the last one. beginnen() and beenden()
 * change the list and let zeigen() redraw bar and text from its end. setzen() stores every value
 * but moves the bar only for the last entry, so a held work comes back with its latest percentage.
 */
#include "fortschrittsanzeige.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace tvd {

Fortschrittsanzeige::Fortschrittsanzeige(QProgressBar *balken, QLabel *info) : m_balken(balken), m_info(info)
{
    zeigen();
}

void Fortschrittsanzeige::beginnen(const void *besitzer, const QString &text)
{
    // Removing first keeps one entry per owner, which the search in setzen() relies on.
    std::erase_if(m_arbeiten, [besitzer](const Arbeit &a) { return a.besitzer == besitzer; });
    m_arbeiten.push_back({besitzer, text, 0});
    zeigen();
}

void Fortschrittsanzeige::setzen(const void *besitzer, int prozent)
{
    const auto a = std::find_if(m_arbeiten.begin(), m_arbeiten.end(),
                                [besitzer](const Arbeit &x) { return x.besitzer == besitzer; });
    if (a == m_arbeiten.end())
        return;
    a->prozent = std::clamp(prozent, 0, 100);
    if (std::next(a) == m_arbeiten.end())
        m_balken->setValue(a->prozent);
}

void Fortschrittsanzeige::beenden(const void *besitzer)
{
    // Asked before the removal, because afterwards besitzer() names the next work. Ending a held
    // work leaves the display untouched.
    const bool gezeigt = besitzer && besitzer == this->besitzer();
    std::erase_if(m_arbeiten, [besitzer](const Arbeit &a) { return a.besitzer == besitzer; });
    if (gezeigt)
        zeigen();
}

const void *Fortschrittsanzeige::besitzer() const
{
    return m_arbeiten.empty() ? nullptr : m_arbeiten.back().besitzer;
}

void Fortschrittsanzeige::zeigen()
{
    if (m_arbeiten.empty()) {
        m_balken->hide();
        m_info->clear();
        m_info->hide();
        return;
    }
    const Arbeit &a = m_arbeiten.back();
    m_balken->setValue(a.prozent);
    m_balken->show();
    m_info->setText(a.text);
    m_info->show();
    // The window's own work runs without the event loop: the text must be
    // seen now.
    m_info->repaint();
}

}  // namespace tvd
