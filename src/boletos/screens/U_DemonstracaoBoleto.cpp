/*
 * Shows a form where typed boleto values are run through the boleto engine and the resulting lines
 * appear in a read-only box. Both buttons take the same path: campos() gathers the texts,
 * LerDadosDemonstracao turns them into data, and the engine produces either the lines or a title
 * for the viewer. The screen's registration at the end fills in sample values and calculates once,
 * so the form opens with a result.
 */
#include "boletos/screens/U_DemonstracaoBoleto.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "boletos/engine/DemonstracaoBoleto.h"
#include "boletos/layouts/zbBoletoImpressao.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// The hint is only a placeholder: a field left untouched still reads as empty text, not as the
// example shown in it. The form is the parent and deletes the field.
QLineEdit* campo(QWidget* form, const char* name, const QString& hint)
{
    auto* edit = new QLineEdit(form);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(hint);
    return edit;
}

}  // namespace

TF_DemonstracaoBoleto::TF_DemonstracaoBoleto(QWidget* parent)
    : TF_Single_Form5(parent),
      E_Banco(campo(this, "E_Banco", QStringLiteral("001"))),
      E_Vencimento(campo(this, "E_Vencimento", QStringLiteral("dd/mm/aaaa"))),
      E_Valor(campo(this, "E_Valor", QStringLiteral("1234,56"))),
      E_NossoNumero(campo(this, "E_NossoNumero", QString())),
      E_Agencia(campo(this, "E_Agencia", QStringLiteral("opcional"))),
      E_Conta(campo(this, "E_Conta", QStringLiteral("opcional"))),
      E_Carteira(campo(this, "E_Carteira", QStringLiteral("opcional"))),
      E_Convenio(campo(this, "E_Convenio", QStringLiteral("opcional"))),
      B_Calcula(criaBotao(ToolBar1, "B_Calcula", QStringLiteral("&Calcula"),
                          QStringLiteral("Calcular o código de barras e a linha digitável"), QSize(65, 26), B_Sair)),
      B_Visualiza(criaBotao(ToolBar1, "B_Visualiza", QStringLiteral("V&isualiza"),
                            QStringLiteral("Visualizar o boleto impresso"), QSize(65, 26), B_Sair)),
      M_Resultado(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("F_DemonstracaoBoleto"));
    setWindowTitle(QStringLiteral("Demonstração de Boleto"));
    setDesignSize(QSize(620, 400));
    B_Calcula->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    B_Visualiza->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    M_Resultado->setObjectName(QStringLiteral("M_Resultado"));
    // Output only; the text can still be selected and copied.
    M_Resultado->setReadOnly(true);
    // The digits of the bar code line up with those of a printed boleto.
    M_Resultado->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* campos = new QFormLayout;
    campos->setContentsMargins(8, 8, 8, 0);
    // A row's label becomes the buddy of its field, so the letter after the ampersand moves the
    // focus there. These letters and those of the two buttons (C and I) all differ; a new row
    // needs one not yet taken.
    campos->addRow(QStringLiteral("&Banco"), E_Banco);
    campos->addRow(QStringLiteral("Venci&mento"), E_Vencimento);
    campos->addRow(QStringLiteral("V&alor"), E_Valor);
    campos->addRow(QStringLiteral("&Nosso número"), E_NossoNumero);
    campos->addRow(QStringLiteral("A&gência"), E_Agencia);
    campos->addRow(QStringLiteral("C&onta"), E_Conta);
    campos->addRow(QStringLiteral("Ca&rteira"), E_Carteira);
    campos->addRow(QStringLiteral("Con&vênio"), E_Convenio);
    // The cast is unchecked and relies on the base form having installed a QVBoxLayout; with
    // another kind of layout the calls below would be undefined.
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    corpo->addLayout(campos);
    // The stretch of 1 gives the result box the height left over when the window grows.
    corpo->addWidget(M_Resultado, 1);

    ConnectHandler(B_Calcula, &QToolButton::clicked, this, &TF_DemonstracaoBoleto::B_CalculaClick);
    ConnectHandler(B_Visualiza, &QToolButton::clicked, this, &TF_DemonstracaoBoleto::B_VisualizaClick);
}

// The list carries no names, so a value is known only by its position: bank, due date, amount,
// nosso número, agency, account, carteira, covenant. A change of order here has to go together
// with LerDadosDemonstracao.
QStringList TF_DemonstracaoBoleto::campos() const
{
    return {E_Banco->text(),   E_Vencimento->text(), E_Valor->text(),    E_NossoNumero->text(),
            E_Agencia->text(), E_Conta->text(),      E_Carteira->text(), E_Convenio->text()};
}

void TF_DemonstracaoBoleto::B_CalculaClick()
{
    // Cleared before the values are read, because an exception from either engine call skips the
    // last line, and the lines of an earlier boleto would stay beside the new values.
    M_Resultado->clear();
    const QStringList linhas = boletos::DemonstracaoBoleto(boletos::LerDadosDemonstracao(campos()));
    M_Resultado->setPlainText(linhas.join(u'\n'));
}

void TF_DemonstracaoBoleto::B_VisualizaClick()
{
    // Calculates first, so an exception there ends the click before a title is built or the viewer
    // opens. The fields are then read a second time for the title.
    B_CalculaClick();
    boletos::TzbTitulo titulo = boletos::TituloDemonstracao(boletos::LerDadosDemonstracao(campos()));
    boletos::Visualizar(titulo);
}

}  // namespace zelva

// A Bradesco boleto of the demo, computed as the form opens.
ZELVA_SCREEN(TF_DemonstracaoBoleto,
             {.caption = "Demonstração de Boleto",
              .openedBy = "o comando boleto calcula o mesmo por ex_demonstracao_boleto",
              .menu = {"Financeiro/Cobrança e Boletos", "D&emonstração de boleto...", 20}},
             [] {
    auto form = std::make_unique<zelva::TF_DemonstracaoBoleto>();
    form->E_Banco->setText(QStringLiteral("237"));
    form->E_Vencimento->setText(QStringLiteral("16/12/2026"));
    form->E_Valor->setText(QStringLiteral("1234,56"));
    form->E_NossoNumero->setText(QStringLiteral("123456"));
    form->E_Agencia->setText(QStringLiteral("1234"));
    form->E_Conta->setText(QStringLiteral("5678"));
    form->E_Carteira->setText(QStringLiteral("09"));
    // Called directly and not through the button, so an exception here leaves the factory itself,
    // and the unique_ptr frees the form. E_Convenio is the one field left empty.
    form->B_CalculaClick();
    return form;
})
