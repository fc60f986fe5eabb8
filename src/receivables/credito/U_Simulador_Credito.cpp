/*
 * Turns a requested credit amount into a quantity of a crop, and that quantity into hectares and
 * kilograms, all worked out by the database. Leaving the culture or the base date runs
 * CalculaValorSimulacao, which writes the quantity into its field and then calls
 * ConverteQuantidade. Leaving the quantity runs ConverteQuantidade alone, so a typed quantity can
 * be converted without touching the amount. The two steps share no variable: the second reads the
 * quantity back from the text of its field. The caller's amount travels in valor, which has to be
 * set before the show copies it to the screen.
 */
#include "receivables/credito/U_Simulador_Credito.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/PortasCredito.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

const QString kFormatoValor = QStringLiteral(",0.00");
const QString kFormatoQuilos = QStringLiteral("#,0.000;-#,0.000;#,0.000");

// Base of the numeric fields here: inteiro adds a validator to it, and resultado locks it.
QLineEdit* campo(QWidget* parent, const char* nome, int largura)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(largura);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Takes an optional minus and up to 15 digits, which fits a 64-bit integer. An empty text and a
// lone "-" also pass, so editingFinished still fires on them and ConverteQuantidade has to handle
// both. The validator filters typing, not setText.
QLineEdit* inteiro(QWidget* parent, const char* nome, int largura)
{
    QLineEdit* e = campo(parent, nome, largura);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,15}")), e));
    return e;
}

// A field for display: the user can neither type in it nor reach it by Tab or click, so the tab
// order goes from one input to the next.
QLineEdit* resultado(QWidget* parent, const char* nome)
{
    QLineEdit* e = campo(parent, nome, 140);
    e->setReadOnly(true);
    setBackground(e, btnFaceColour());
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLabel* rotulo(QWidget* parent, const char* nome)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The closing stretch takes up the spare width and keeps the controls together at the left. The
// layout is created without a parent; the form layout takes ownership when addRow receives it.
QHBoxLayout* linha(std::initializer_list<QWidget*> controles)
{
    auto* l = new QHBoxLayout;
    for (QWidget* w : controles)
        l->addWidget(w);
    l->addStretch(1);
    return l;
}

}  // namespace

TF_Simulador_Credito::TF_Simulador_Credito(QWidget* parent)
    : TFilter(parent),
      edValor(campo(this, "edValor", 140)),
      edCultura(inteiro(this, "edCultura", 80)),
      SpeedButton1(new LookupButton(this, "SpeedButton1")),
      lbCultura(rotulo(this, "lbCultura")),
      edDataBase(new DateEdit(this)),
      edQuantidade(inteiro(this, "edQuantidade", 140)),
      lbUnidade(rotulo(this, "lbUnidade")),
      edQuantidadeHA(resultado(this, "edQuantidadeHA")),
      edQuantidadeKG(resultado(this, "edQuantidadeKG")),
      Q_Calculo_Quantidade(QStringLiteral("Data_Base")),
      Q_Calculo_Conversao(QStringLiteral("Data_Base"))
{
    // The fields already exist at this point, created as children of the form in the initializer
    // list, so the body just names, places and connects them.
    setObjectName(QStringLiteral("F_Simulador_Credito"));
    setWindowTitle(QStringLiteral("Simulador de Crédito"));
    lbCultura->setMinimumWidth(220);
    edDataBase->setObjectName(QStringLiteral("edDataBase"));
    lbUnidade->setMinimumWidth(40);

    auto* campos = new QFormLayout;
    campos->setContentsMargins(10, 8, 10, 8);
    campos->addRow(QStringLiteral("Valor Solicitado"), edValor);
    campos->addRow(QStringLiteral("Tipo Garantia"), linha({edCultura, SpeedButton1, lbCultura}));
    campos->addRow(QStringLiteral("Data Base"), edDataBase);
    campos->addRow(QStringLiteral("Quantidade"), linha({edQuantidade, lbUnidade}));
    campos->addRow(QStringLiteral("Quantidade"), linha({edQuantidadeHA, new QLabel(QStringLiteral("HA"), this)}));
    campos->addRow(QStringLiteral("Quantidade"), linha({edQuantidadeKG, new QLabel(QStringLiteral("KG"), this)}));
    // The cast is unchecked: it relies on the TFilter constructor having installed a QVBoxLayout.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addLayout(campos);
    principal->addStretch(1);
    setDesignSize(QSize(460, 250));

    Q_Calculo_Quantidade.Owner = this;
    // The user types CODIGO_CULTURA, while the conversion function takes ID_CULTURA, so the query
    // finds the row by code and passes its id on. The unit comes from the same row, which keeps
    // quantity and unit in step.
    Q_Calculo_Quantidade.SQL.Add(QStringLiteral("SELECT ZELVA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(C.ID_CULTURA, :valor, :data_base) QUANTIDADE,"));
    Q_Calculo_Quantidade.SQL.Add(QStringLiteral("       C.CODIGO_UNIDADE_MEDIDA"));
    Q_Calculo_Quantidade.SQL.Add(QStringLiteral("  FROM ZELVA_AGR.CULTURA C"));
    Q_Calculo_Quantidade.SQL.Add(QStringLiteral(" WHERE C.CODIGO_CULTURA = :codigo_cultura"));
    Q_Calculo_Conversao.Owner = this;
    // Hectares are the quantity divided by the average yield, rounded to a whole number; a yield
    // that is null or zero gives 0 instead of a division by zero. A missing kilogram factor
    // likewise gives 0 kg. For example, 1000 units at a yield of 55 and a factor of 60 give
    // ROUND(18.18) = 18 HA and 60000 KG.
    Q_Calculo_Conversao.SQL.Add(QStringLiteral("SELECT CASE WHEN NVL(C.MEDIA_PRODUTIVIDADE_HA, 0) = 0 THEN 0"));
    Q_Calculo_Conversao.SQL.Add(QStringLiteral("            ELSE ROUND(:quantidade / C.MEDIA_PRODUTIVIDADE_HA) END QUANTIDADE_HA,"));
    Q_Calculo_Conversao.SQL.Add(QStringLiteral("       :quantidade * NVL(C.FATOR_CONVERSAO_KG, 0) QUANTIDADE_KG"));
    Q_Calculo_Conversao.SQL.Add(QStringLiteral("  FROM ZELVA_AGR.CULTURA C"));
    Q_Calculo_Conversao.SQL.Add(QStringLiteral(" WHERE C.CODIGO_CULTURA = :codigo_cultura"));

    AtalhoPesquisa(edCultura, SpeedButton1);
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // editingFinished comes on Enter as well as on loss of focus, so either one recalculates.
    ConnectHandler(edCultura, &QLineEdit::editingFinished, this, [this] { edCulturaExit(); });
    edDataBase->OnExit = [this](QObject*) { edDataBaseExit(); };
    ConnectHandler(edQuantidade, &QLineEdit::editingFinished, this, [this] { edQuantidadeExit(); });
}

void TF_Simulador_Credito::FormShow()
{
    // Overwrites whatever the field held with the caller's amount, formatted by the mask.
    edValor->setText(FormatNumberMask(valor, kFormatoValor));
    edDataBase->SetValue(PegaDataServidor());
}

// Reads the text afresh on each call and leaves the member valor alone, so a simulation with
// another amount changes nothing for the caller until OK is clicked.
std::optional<Currency> TF_Simulador_Credito::valorDigitado()
{
    const std::optional<QString> numero = PlainNumberText(edValor->text());
    if (!numero) {
        MessageDlg(QStringLiteral("Valor inválido: \"") + edValor->text() + u'"', mtError, {mbOK});
        edValor->setFocus();
        return std::nullopt;
    }
    return Currency::fromString(*numero);
}

void TF_Simulador_Credito::B_OKClick()
{
    const std::optional<Currency> digitado = valorDigitado();
    // Without a modal result the dialog stays open, with the focus on the refused amount.
    if (!digitado)
        return;
    valor = *digitado;
    SetModalResult(mrOk);
}

// Shows the description of the typed code, or a blank label for an empty one, and then
// recalculates in both cases, so that quantities of the previous culture don't stay on the screen.
void TF_Simulador_Credito::edCulturaExit()
{
    const QString codigo = edCultura->text().trimmed();
    lbCultura->setText(codigo.isEmpty() ? QString()
                                        : PegaValorCampo(QStringLiteral("ZELVA_AGR.CULTURA"), QStringLiteral("descricao"),
                                                         QStringLiteral("codigo_cultura"), QString(), codigo)
                                              .toString());
    CalculaValorSimulacao();
}

void TF_Simulador_Credito::SpeedButton1Click()
{
    edCultura->setFocus();
    const QVariant escolhida = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT CODIGO_CULTURA \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_AGR.CULTURA"), 1, 2, 1,
        pgWordSearch);
    // A cancelled search keeps the culture that was there and recalculates nothing.
    if (escolhida.isNull())
        return;
    edCultura->setText(escolhida.toString());
    // setText doesn't emit editingFinished, so the exit handler is called by hand to fetch the
    // description and recalculate.
    edCulturaExit();
}

void TF_Simulador_Credito::edDataBaseExit() { CalculaValorSimulacao(); }

void TF_Simulador_Credito::edQuantidadeExit() { ConverteQuantidade(); }

// A culture left empty or unknown, or a value without a price at the date,
// leaves the quantities blank rather than a quantity of nothing.
void TF_Simulador_Credito::CalculaValorSimulacao()
{
    // A refused amount ends the calculation before any field is changed, so the earlier quantities
    // remain.
    const std::optional<Currency> digitado = valorDigitado();
    if (!digitado)
        return;
    Q_Calculo_Quantidade.Close();
    Q_Calculo_Quantidade.ParamByName(QStringLiteral("valor")).SetAsCurrency(*digitado);
    // Without a date there is no price to convert by, as without a culture.
    if (const std::optional<TDateTime> dataBase = edDataBase->Value())
        Q_Calculo_Quantidade.ParamByName(QStringLiteral("data_base")).SetAsDateTime(*dataBase);
    else
        Q_Calculo_Quantidade.ParamByName(QStringLiteral("data_base")).SetNull();
    Q_Calculo_Quantidade.ParamByName(QStringLiteral("codigo_cultura")).SetAsString(edCultura->text().trimmed());
    Q_Calculo_Quantidade.Open();
    const TField& quantidade = Q_Calculo_Quantidade.FieldByName(QStringLiteral("QUANTIDADE"));
    // The quantity is rounded to a whole number because its field holds integers. A result of
    // 1234.6 becomes "1235", and it is 1235, not 1234.6, that ConverteQuantidade then turns into
    // hectares and kilograms.
    edQuantidade->setText(Q_Calculo_Quantidade.IsEmpty() || quantidade.IsNull()
                              ? QString()
                              : QString::number(qRound64(quantidade.AsFloat())));
    lbUnidade->setText(Q_Calculo_Quantidade.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString());
    // Has to come after edQuantidade is filled, since the conversion reads that text. When it was
    // left blank, this call clears the hectares and kilograms too.
    ConverteQuantidade();
    Q_Calculo_Quantidade.Close();
}

void TF_Simulador_Credito::ConverteQuantidade()
{
    const QString quantidade = edQuantidade->text().trimmed();
    Q_Calculo_Conversao.Close();
    // The validator lets both of these through, yet neither is a number; toLongLong would turn
    // them into 0 and show a conversion of zero instead of blanks.
    if (quantidade.isEmpty() || quantidade == QLatin1String("-")) {
        edQuantidadeHA->clear();
        edQuantidadeKG->clear();
        return;
    }
    // The SQL names :quantidade twice, in the hectares and in the kilograms, and this one
    // assignment serves both.
    Q_Calculo_Conversao.ParamByName(QStringLiteral("quantidade")).SetAsInteger(quantidade.toLongLong());
    Q_Calculo_Conversao.ParamByName(QStringLiteral("codigo_cultura")).SetAsString(edCultura->text().trimmed());
    Q_Calculo_Conversao.Open();
    // No row means that the culture code is empty or unknown. The results then stay blank, which
    // sets them apart from the 0 shown for a culture without yield or factor.
    const bool semCultura = Q_Calculo_Conversao.IsEmpty();
    edQuantidadeHA->setText(semCultura ? QString()
                                       : QString::number(Q_Calculo_Conversao.FieldByName(QStringLiteral("QUANTIDADE_HA")).AsLargeInt()));
    edQuantidadeKG->setText(semCultura ? QString()
                                       : FormatNumberMask(Q_Calculo_Conversao.FieldByName(QStringLiteral("QUANTIDADE_KG")).AsFloat(),
                                                          kFormatoQuilos));
    Q_Calculo_Conversao.Close();
}

namespace {

// The simulator as the customer's credit request opens it.
class SimuladorCredito final : public PortaSimuladorCredito {
public:
    // The dialog lives on the stack for this one call. B_OKClick is what writes valor, so any
    // other way of closing returns the amount that was passed in. With confirma false the OK
    // button is disabled and the simulator serves for consultation.
    Currency SimulaCredito(Currency valor, bool confirma, QWidget* dono) const override
    {
        TF_Simulador_Credito simulador(dono);
        // Set before ShowModal, because FormShow copies valor into the amount field.
        simulador.valor = valor;
        simulador.B_OK->setEnabled(confirma);
        ShowModal(simulador);
        return simulador.valor;
    }
};

const SimuladorCredito porta;

}  // namespace
}  // namespace zelva

// The customer's pending request of 80.000,00 simulated in soy (culture 1)
// at the demo's price of the day.
ZELVA_SCREEN(TF_Simulador_Credito,
             {.caption = "Simulador de Crédito", .openedBy = "o botão \"Simulador\" da solicitação de crédito do cliente"},
             [] {
                 auto simulador = std::make_unique<zelva::TF_Simulador_Credito>();
                 simulador->valor = zelva::Currency::fromCents(8000000);
                 // Called by hand before the culture is set: it fills the amount and the base
                 // date, and edCulturaExit calculates from both.
                 simulador->FormShow();
                 simulador->edCultura->setText(QStringLiteral("1"));
                 simulador->edCulturaExit();
                 return simulador;
             })
