/*
 * Paints the speed display picture and runs the start-up window that carries it. Labels in a
 * layout fill the left side, while paintEvent() draws the background and the picture in the space
 * kept free on the right. zeigenFuer() starts the timer whose end closes the window and emits
 * abgelaufen(). A key press hides the window but leaves a running timer alone, so the signal still
 * comes.
 */
#include "frm_splash.h"

#include "sprache.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QVBoxLayout>

namespace tvd {

namespace {

// Used twice, for the space the layout keeps free and for the frame in motivRahmen(), so that
// texts and picture cannot overlap.
constexpr int motivBreite = 190;

// The label comes back without a parent; the layout it is added to passes it to the window.
QLabel *beschriftung(const char *name, qreal punkte, bool fett, const QColor &farbe)
{
    auto *l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPointSizeF(punkte);
    f.setBold(fett);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
    return l;
}

// Seven segments a..g of one digit, as on the device's LED panel.
void zifferZeichnen(QPainter &p, const QRectF &r, int ziffer, const QColor &an, const QColor &aus)
{
    // Bit s of a digit's byte switches segmente[s], so both tables must keep the same order.
    // ziffer is used as an index unchecked and must lie between 0 and 9.
    static const unsigned char muster[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const qreal d = r.width() * 0.18;  // segment thickness
    const qreal w = r.width();
    const qreal h2 = r.height() / 2;
    // The bars are shortened at both ends so that neighbours do not run into each other: for a
    // digit 100 wide, d is 18 and a horizontal bar starts at 10.8 and is 78.4 long.
    const auto waagrecht = [&](qreal y) { return QRectF(r.left() + d * 0.6, y - d / 2, w - d * 1.2, d); };
    const auto senkrecht = [&](qreal x, qreal y) { return QRectF(x - d / 2, y + d * 0.6, d, h2 - d * 1.2); };
    const QRectF segmente[7] = {
        waagrecht(r.top() + d / 2),                       // a
        senkrecht(r.right() - d / 2, r.top()),            // b
        senkrecht(r.right() - d / 2, r.top() + h2),       // c
        waagrecht(r.bottom() - d / 2),                    // d
        senkrecht(r.left() + d / 2, r.top() + h2),        // e
        senkrecht(r.left() + d / 2, r.top()),             // f
        waagrecht(r.top() + h2),                          // g
    };
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 7; ++s) {
        // Unlit segments are drawn too, in the dim colour, as on a real panel.
        p.setBrush((muster[ziffer] >> s) & 1 ? an : aus);
        p.drawRoundedRect(segmente[s], d / 2, d / 2);
    }
}

}  // namespace

// All sizes follow from the width of rahmen; its height only sets how long the post is. The parts
// are painted from back to front, and save() and restore() give the caller the painter back with
// its old pen, brush and hints.
void anzeigeMotivZeichnen(QPainter &p, const QRectF &rahmen)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Housing on its post, upright like the device at the roadside.
    const qreal b = rahmen.width();
    const QRectF gehaeuse(rahmen.left(), rahmen.top(), b, b * 0.78);
    const QRectF pfosten(rahmen.center().x() - b * 0.06, gehaeuse.bottom(), b * 0.12,
                         rahmen.bottom() - gehaeuse.bottom());
    // A frame no taller than 0.78 of its width leaves no room for a post.
    if (pfosten.height() > 0) {
        QLinearGradient metall(pfosten.topLeft(), pfosten.topRight());
        metall.setColorAt(0, QColor(0x7a, 0x86, 0x94));
        metall.setColorAt(0.5, QColor(0xc9, 0xd2, 0xdc));
        metall.setColorAt(1, QColor(0x6a, 0x75, 0x82));
        p.setPen(Qt::NoPen);
        p.setBrush(metall);
        p.drawRect(pfosten);
    }

    QLinearGradient schale(gehaeuse.topLeft(), gehaeuse.bottomLeft());
    schale.setColorAt(0, QColor(0x3b, 0x44, 0x50));
    schale.setColorAt(1, QColor(0x16, 0x1b, 0x22));
    // The outline never gets thinner than 1. The about box with its width of 68 comes to 1.02,
    // just above that limit.
    p.setPen(QPen(QColor(0xd8, 0xe0, 0xe8), qMax<qreal>(1.0, b * 0.015)));
    p.setBrush(schale);
    p.drawRoundedRect(gehaeuse, b * 0.08, b * 0.08);

    const QRectF feld = gehaeuse.adjusted(b * 0.09, b * 0.09, -b * 0.09, -b * 0.09);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x05, 0x07, 0x0a));
    p.drawRoundedRect(feld, b * 0.04, b * 0.04);

    // A soft glow behind the digits.
    QRadialGradient schein(feld.center(), feld.width() * 0.6);
    schein.setColorAt(0, QColor(255, 170, 0, 60));
    schein.setColorAt(1, QColor(255, 170, 0, 0));
    p.setBrush(schein);
    p.drawRoundedRect(feld, b * 0.04, b * 0.04);

    const QColor an(0xff, 0xb3, 0x1a);
    const QColor aus(0x2e, 0x22, 0x08);
    // The digit pair is sized from the height of the field and centred in it. With a frame 170
    // wide the field is 139.4 by 102, a digit 38.2 by 73.4 and the gap 13.4, so the pair takes up
    // about 89.7.
    const qreal zh = feld.height() * 0.72;
    const qreal zb = zh * 0.52;
    const qreal abstand = zb * 0.35;
    const qreal links = feld.center().x() - (2 * zb + abstand) / 2;
    const qreal oben = feld.center().y() - zh / 2;
    zifferZeichnen(p, QRectF(links, oben, zb, zh), 3, an, aus);
    zifferZeichnen(p, QRectF(links + zb + abstand, oben, zb, zh), 0, an, aus);

    // Radar waves leaving the top of the housing towards the road.
    p.setBrush(Qt::NoBrush);
    const QPointF quelle(gehaeuse.left() + b * 0.12, gehaeuse.top() + b * 0.02);
    for (int i = 1; i <= 3; ++i) {
        const qreal radius = b * 0.08 * i;
        // The waves fade outwards: the alpha values are 150, 100 and 50.
        p.setPen(QPen(QColor(255, 255, 255, 200 - 50 * i), qMax<qreal>(1.0, b * 0.018), Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc runs from 100 to 170 degrees, to the upper left.
        p.drawArc(QRectF(quelle.x() - radius, quelle.y() - radius, 2 * radius, 2 * radius), 100 * 16, 70 * 16);
    }
    p.restore();
}

FrmSplash::FrmSplash(QWidget *eltern)
    : QWidget(eltern, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Qt then does not clear the background before painting, so paintEvent() must cover the whole
    // window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    const QColor hell(Qt::white);
    const QColor gedaempft(0xc4, 0xd3, 0xe4);
    m_produkt = beschriftung("lblProductName", 27.75, true, hell);
    m_firmaProdukt = beschriftung("lblCompanyProduct", 18, true, hell);
    m_version = beschriftung("lblVersion", 12, true, QColor(0xff, 0xc8, 0x57));
    m_firma = beschriftung("lblCompany", 8.25, false, gedaempft);
    m_warnung = beschriftung("lblWarning", 8.25, false, gedaempft);
    m_firma->setWordWrap(true);
    m_warnung->setWordWrap(true);

    auto *texte = new QVBoxLayout;
    texte->setSpacing(4);
    texte->addWidget(m_produkt);
    texte->addWidget(m_firmaProdukt);
    texte->addSpacing(6);
    texte->addWidget(m_version);
    // The stretch pushes the two notices to the bottom; the spacing after it keeps a gap of at
    // least 24 when the texts need all the height.
    texte->addStretch(1);
    texte->addSpacing(24);
    texte->addWidget(m_firma);
    texte->addSpacing(2);
    texte->addWidget(m_warnung);

    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(32, 28, 28, 24);
    zeile->setSpacing(24);
    zeile->addLayout(texte, 1);
    zeile->addSpacing(motivBreite);

    // The small notices wrap; a fixed width lets the layout find their height.
    setFixedWidth(600);
    setMinimumHeight(310);

    m_dauer.setSingleShot(true);
    // The window is closed before the signal goes out, so whoever receives it no longer has the
    // splash in front.
    connect(&m_dauer, &QTimer::timeout, this, [this] {
        close();
        emit abgelaufen();
    });

    // The built-in texts are the German ones.
    Sprache_Splash(QStringLiteral("DE"));
}

void FrmSplash::Sprache_Splash(const QString &sprachcode)
{
    // An unknown code changes nothing. The code does not pick the language, so the translator must
    // be installed before this call.
    if (sprachcode != QLatin1String("DE") && isoSprachcode(sprachcode).isEmpty())
        return;
    // The product abbreviation is the same in every language.
    m_produkt->setText(QStringLiteral("TVD"));
    m_version->setText(QCoreApplication::translate("frmSplash", "Version 5.2"));
    m_firmaProdukt->setText(QCoreApplication::translate("frmSplash", "Auswertesoftware"));
    m_firma->setText(QCoreApplication::translate("frmSplash",
                                                 "Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD"));
    m_warnung->setText(QCoreApplication::translate(
        "frmSplash", "Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung."));
    // The width is fixed, so other texts can only change the height, which stays at 310 or more.
    adjustSize();
}

void FrmSplash::zeigenFuer(int millisekunden)
{
    adjustSize();
    // On a free area of 1920 by 1040 at the origin, a window of 600 by 310 goes to (660, 365).
    // Without a screen it stays where it is.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    show();
    raise();
    // Keys reach the window only while it has the focus.
    activateWindow();
    // Calling this again during a showing restarts the timer, so abgelaufen() comes once, after
    // the newer time.
    m_dauer.start(millisekunden);
}

// With the window 600 wide the frame runs from x = 392 to 562; the 28 is the layout's right
// margin. The 56 above leaves room for the waves, which rise about 37 over the frame, and the post
// reaches the bottom edge.
QRectF FrmSplash::motivRahmen() const
{
    const qreal b = motivBreite - 20;
    return QRectF(width() - 28 - motivBreite + 10, 56, b, height() - 56);
}

void FrmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient himmel(0, 0, width(), height());
    himmel.setColorAt(0, QColor(0x0b, 0x1d, 0x38));
    himmel.setColorAt(0.6, QColor(0x13, 0x3b, 0x6b));
    himmel.setColorAt(1, QColor(0x1d, 0x5a, 0x8f));
    p.fillRect(rect(), himmel);

    // A road running off into the distance behind the display.
    QPainterPath strasse;
    // At 600 by 310 the road narrows from 312–612 at the bottom, a little past the right edge, to
    // 480–516 at y = 170.5.
    strasse.moveTo(width() * 0.52, height());
    strasse.lineTo(width() * 0.80, height() * 0.55);
    strasse.lineTo(width() * 0.86, height() * 0.55);
    strasse.lineTo(width() * 1.02, height());
    strasse.closeSubpath();
    QLinearGradient asphalt(0, height() * 0.55, 0, height());
    asphalt.setColorAt(0, QColor(255, 255, 255, 10));
    asphalt.setColorAt(1, QColor(255, 255, 255, 38));
    p.fillPath(strasse, asphalt);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2, Qt::DashLine));
    p.drawLine(QPointF(width() * 0.77, height()), QPointF(width() * 0.83, height() * 0.55));

    anzeigeMotivZeichnen(p, motivRahmen());

    // An accent line along the bottom edge, in the colour of the digits.
    p.fillRect(QRectF(0, height() - 4, width(), 4), QColor(0xff, 0xb3, 0x1a));
}

void FrmSplash::keyPressEvent(QKeyEvent *ereignis)
{
    ereignis->accept();
    // During a timed showing only hide: closing could delete the window
    // (WA_DeleteOnClose) and its timer, and the start-up would never go on.
    if (m_dauer.isActive())
        hide();
    else
        close();
}

}  // namespace tvd
