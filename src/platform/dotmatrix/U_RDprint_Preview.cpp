/*
 * Shows a job's pages one at a time in a read-only text box and can send the whole job to print.
 * The constructor takes over the pages, builds the widgets and shows the first page; from then on
 * the navigation buttons go through MostraPagina, which alone moves m_atual and refreshes text,
 * label and buttons. The dialog ends with mrOk after printing, or with mrCancel from B_Sair. The
 * registration at the end builds it with a sample page.
 */
#include "platform/dotmatrix/U_RDprint_Preview.h"

#include <algorithm>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/dotmatrix/RDprint.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// pai owns the button. nome is read as Latin-1 and becomes the object name, by which findChild can
// reach it.
QToolButton* botao(const char* nome, const QString& texto, QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

TF_RDprint_Preview::TF_RDprint_Preview(std::vector<PaginaTexto> paginas, const FormatoPagina& formato,
                                       const QString& titulo, QWidget* parent)
    : QDialog(parent), B_Imprime(botao("B_Imprime", QStringLiteral("&Imprime"), this)),
      B_Primeira(botao("B_Primeira", QStringLiteral("|<"), this)),
      B_Anterior(botao("B_Anterior", QStringLiteral("<"), this)),
      B_Proxima(botao("B_Proxima", QStringLiteral(">"), this)),
      B_Ultima(botao("B_Ultima", QStringLiteral(">|"), this)), B_Sair(botao("B_Sair", QStringLiteral("&Sair"), this)),
      L_Pagina(new QLabel(this)), Pagina(new QPlainTextEdit(this)), m_paginas(std::move(paginas)),
      m_formato(formato), m_titulo(titulo)
{
    setObjectName(QStringLiteral("F_RDprint_Preview"));
    setWindowTitle(QStringLiteral("Visualização") + (titulo.isEmpty() ? QString() : QStringLiteral(" - ") + titulo));
    L_Pagina->setObjectName(QStringLiteral("L_Pagina"));
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->setReadOnly(true);
    // Without wrapping, a page line stays on one row, and the fixed-width font below keeps the
    // columns aligned.
    Pagina->setLineWrapMode(QPlainTextEdit::NoWrap);
    Pagina->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A job without pages gets one blank page: MostraPagina clamps to PageCount() - 1 and then
    // indexes the list, and with no page that bound would be -1.
    if (m_paginas.empty())
        m_paginas.emplace_back();

    auto* barra = new QHBoxLayout;
    for (QToolButton* b : {B_Imprime, B_Primeira, B_Anterior, B_Proxima, B_Ultima})
        barra->addWidget(b);
    barra->addWidget(L_Pagina);
    barra->addStretch();
    barra->addWidget(B_Sair);
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(barra);
    corpo->addWidget(Pagina);
    // Room for the page's width and its lines, as far as the screen allows.
    const QFontMetrics medida(Pagina->font());
    // The 82 by 24 sample below measures 86 characters by 26 lines, plus 40 and 90 pixels. Larger
    // forms stop at 1100 by 760 and scroll.
    resize(std::min(1100, medida.horizontalAdvance(QString(m_formato.colunas + 4, u'M')) + 40),
           std::min(760, medida.lineSpacing() * (m_formato.linhas + 2) + 90));

    ConnectHandler(B_Imprime, &QToolButton::clicked, this, &TF_RDprint_Preview::B_ImprimeClick);
    connect(B_Primeira, &QToolButton::clicked, this, [this] { MostraPagina(0); });
    // m_atual is read at the click, so the step starts from the page then shown.
    connect(B_Anterior, &QToolButton::clicked, this, [this] { MostraPagina(m_atual - 1); });
    connect(B_Proxima, &QToolButton::clicked, this, [this] { MostraPagina(m_atual + 1); });
    connect(B_Ultima, &QToolButton::clicked, this, [this] { MostraPagina(PageCount() - 1); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { done(mrCancel); });
    // Comes last because it needs the page list filled, and it gives the label and the navigation
    // buttons their first state.
    MostraPagina(0);
}

void TF_RDprint_Preview::MostraPagina(int indice)
{
    // An index out of range lands on the nearest page: with 3 pages, 5 gives 2 and -1 gives 0.
    m_atual = std::clamp(indice, 0, PageCount() - 1);
    Pagina->setPlainText(LinhasDaPagina(m_paginas[std::size_t(m_atual)], m_formato).join(u'\n'));
    L_Pagina->setText(QStringLiteral("Página ") + QString::number(m_atual + 1) + QStringLiteral(" de ")
                      + QString::number(PageCount()));
    // With a single page both comparisons fail and all four navigation buttons are disabled.
    B_Primeira->setEnabled(m_atual > 0);
    B_Anterior->setEnabled(m_atual > 0);
    B_Proxima->setEnabled(m_atual < PageCount() - 1);
    B_Ultima->setEnabled(m_atual < PageCount() - 1);
}

void TF_RDprint_Preview::B_ImprimeClick()
{
    // Sends the whole job, not just the page shown. done comes after, so an exception from
    // ImprimePaginas leaves the dialog open with its pages.
    ImprimePaginas(m_paginas, m_formato, m_titulo);
    done(mrOk);
}

}  // namespace zelva

// A form of a pre-printed boleto: the due date in bold, the amount, the payer.
ZELVA_SCREEN(TF_RDprint_Preview, {.caption = "Visualização", .openedBy = "toda impressão matricial visualizada"}, [] {
    zelva::PaginaTexto pagina;
    // comp12 equals this form's standard S12cpp, so in the printer stream the date changes weight
    // but not pitch. It fills columns 68 to 77, and the amount, starting at 70, ends at 77 as
    // well.
    pagina.textos = {{1, 68, QStringLiteral("16/12/2026"), {zelva::negrito, zelva::comp12}},
                     {5, 1, QStringLiteral("01/12/2026")},
                     {5, 13, QStringLiteral("NF 501-1")},
                     {6, 70, QStringLiteral("1.234,56")},
                     {15, 5, QStringLiteral("Supermercado Bom Preço Ltda - 11.222.333/0001-81")}};
    const zelva::FormatoPagina formato{24, 82, zelva::Seis, zelva::S12cpp};
    return std::make_unique<zelva::TF_RDprint_Preview>(std::vector<zelva::PaginaTexto>{pagina}, formato,
                                                       QString());
})
