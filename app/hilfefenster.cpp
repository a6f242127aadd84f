/*
 * Shows the help, a Markdown text from the resources, in a window of its own. Sprache_Hilfe()
 * loads title and text, at construction and again whenever the language has changed.
 */
#include "hilfefenster.h"

#include <QFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tvd {

// Qt::Window makes it a separate window although a parent owns it.
Hilfefenster::Hilfefenster(QWidget *eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Hilfefenster"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("Hilfetext"));
    // A clicked link does not replace the help text.
    m_text->setOpenLinks(false);
    m_text->document()->setDocumentMargin(14);
    l->addWidget(m_text);
    resize(720, 640);
    Sprache_Hilfe();
}

void Hilfefenster::Sprache_Hilfe()
{
    setWindowTitle(tr("Hilfe – TVD Auswertung"));
    m_text->setAccessibleName(tr("Hilfetext"));
    // The translation names the help of its language: the English one
    // until a language has its own.
    QFile f(tr(":/hilfe/hilfe_de.md", "the resource holding the help of this language"));
    // If the resource cannot be opened, the text shown before stays.
    if (f.open(QIODevice::ReadOnly))
        m_text->setMarkdown(QString::fromUtf8(f.readAll()));
}

QString Hilfefenster::text() const
{
    return m_text->toPlainText();
}

}  // namespace tvd
