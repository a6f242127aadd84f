#pragma once

#include "bluetooth_vorgaben.h"
#include "bt.h"
#include "due.h"
#include "zieldatei.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace tvd {

class Interaktion;
class Regional;
class SerielleSchnittstelle;

// The two download windows of the main window, one of each at a time: where
// they get their serial line, the values the Bluetooth window last sent per
// port, and the hand-over of a downloaded file.
class Uebertragungen : public QObject
{
    Q_OBJECT

public:
    using Portfabrik = std::function<std::unique_ptr<SerielleSchnittstelle>()>;

    using Platzgeber = std::function<void(QWidget &fenster)>;

    // letzterOrdner: the settings' last-used folder, for the save prompts;
    // platzGeben gives a new window the place it had when last closed.
    Uebertragungen(Interaktion &interaktion, Ordnerablage letzterOrdner, Platzgeber platzGeben = {},
                   QObject *eltern = nullptr);
    // The windows have no parent; they go with their owner.
    ~Uebertragungen() override;

    // Tests and the screenshot tool hand in their own line; empty: the real port.
    void setPortFabrik(Portfabrik fabrik) { m_portFabrik = std::move(fabrik); }

    void rs232Zeigen();
    void btZeigen(const QString &einheit, const Regional &regional);
    DUe *due() const { return m_due; }
    BT *bt() const { return m_bt; }

    const BluetoothVorgabenListe &btVorgaben() const { return m_btVorgaben; }
    void setBtVorgaben(const BluetoothVorgabenListe &vorgaben) { m_btVorgaben = vorgaben; }

signals:
    // A finished download: the file at pfad is to become the current one.
    void uebernehmen(const QString &pfad);
    // The downloaded file at pfad is to go into the site library as well.
    void imArchivAblegen(const QString &pfad);

private:
    std::unique_ptr<SerielleSchnittstelle> port() const;

    Interaktion &m_interaktion;
    Ordnerablage m_letzterOrdner;
    Platzgeber m_platzGeben;
    Portfabrik m_portFabrik;
    QPointer<DUe> m_due;
    QPointer<BT> m_bt;
    BluetoothVorgabenListe m_btVorgaben;
};

}  // namespace tvd
