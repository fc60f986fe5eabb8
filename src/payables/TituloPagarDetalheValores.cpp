// The payable title's amounts as the user types them: the net value of an
// open title, the updated value from the database, the charges from their
// percentages, the exclusions between charges and between discounts, the
// date checks, the valuation of a new title in its currency, the day's
// quotation and the exchange closing.

#include <cmath>

#include <QGroupBox>
#include <QLabel>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "payables/TituloPagarValores.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

// A null field becomes an invalid QDate, so callers test isValid() before they let a comparison
// decide anything.
QDate dia(const TField& f) { return f.IsNull() ? QDate() : toQDate(f.AsDateTime()); }

// Shared by the checks made from the discount date and from the due date, so both refuse with the
// same words.
const char* const kMensagemDataDesconto =
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!";

// A hidden or disabled control is passed over and the focus stays where it was, which is why
// callers enable a control before they ask for the focus.
void focaSePuder(QWidget* w)
{
    if (w->isEnabled() && w->isVisible())
        w->setFocus();
}

}  // namespace

// Copies the current row into a plain structure, so the net value is worked out from these fields
// and a date, without access to the form or its dataset.
ValoresTitulo TF_Titulo_Pagar_Detalhe::valoresTitulo() const
{
    ValoresTitulo v;
    v.baixado = !campo("DATA_BAIXA").IsNull();
    v.valor = campo("VALOR").AsCurrency();
    v.abatimento = campo("ABATIMENTO").AsCurrency();
    v.multa = campo("MULTA").AsCurrency();
    v.moraDiaria = campo("MORA_DIARIA").AsCurrency();
    v.valorJuros = campo("VALOR_JUROS").AsCurrency();
    v.desconto = campo("DESCONTO").AsCurrency();
    // Exactly "%" marks the discount as a percentage; another text, or an empty field, leaves it
    // an amount.
    v.descontoPercentual = campo("DESC_TIPO_DESCONTO").AsString() == QLatin1String("%");
    v.dataDesconto = dia(campo("DATA_DESCONTO"));
    v.descontoDiario = campo("DESCONTO_DIARIO").AsCurrency();
    v.taxaBoleto = campo("TAXA_BOLETO").AsCurrency();
    v.vencimentoOriginal = dia(campo("DATA_VENCIMENTO_ORIGINAL"));
    return v;
}

// Today's date goes into the calculation, so an unchanged title may give another net value on
// another day. The zelva:: prefix is needed because the member of the same name hides the free
// function.
Currency TF_Titulo_Pagar_Detalhe::CalculaValorLiquidoTitulo()
{
    return zelva::CalculaValorLiquidoTitulo(valoresTitulo(), toQDate(Date()));
}

// Without the zelva:: prefix this would call itself without end, since the member takes the same
// arguments as the free function.
Currency TF_Titulo_Pagar_Detalhe::ArredondaValor(int casas, Currency valor) { return zelva::ArredondaValor(casas, valor); }

// Reads the updated value again for the title's key, then writes both totals into the row. The
// query is reopened even when the title is only being looked at; the two fields are written only
// during an edit, because setting them needs one.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    Q_ValorAtualizado.Close();
    Q_ValorAtualizado.ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_ValorAtualizado.Open();
    if (!editando())
        return;
    // A title not saved yet has no updated value in the database.
    campo("VALOR_ATUALIZADO")
        .SetAsCurrency(Q_ValorAtualizado.IsEmpty() ? Currency()
                                                   : Q_ValorAtualizado.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency());
    campo("VALOR_LIQUIDO").SetAsCurrency(CalculaValorLiquidoTitulo());
}

// The rate of a currency on the server's current day; floor cuts the time off the date. A null
// rate counts as 1, so a conversion with it leaves the amount as it was.
double TF_Titulo_Pagar_Detalhe::PegaValorIndice(const QVariant& indice)
{
    const QVariant v = PegaValorConsulta(QStringLiteral("SELECT ZELVA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL"),
                                         {{QStringLiteral("INDICE"), indice},
                                          {QStringLiteral("DATA"), std::floor(PegaDataServidor())}});
    return v.isNull() ? 1 : v.toDouble();
}

QString TF_Titulo_Pagar_Detalhe::PegaCifraIndice(const QVariant& indice)
{
    return PegaValorConsulta(m_cifraIndice, {{QStringLiteral("CODIGO_MOEDA"), indice}}).toString();
}

// Shows the exchange closing panel for a title whose currency differs from the national one. If
// the setting is not valid the panel stays as it was; if reading it fails the panel is hidden,
// except that an EAbort goes on to the caller.
void TF_Titulo_Pagar_Detalhe::AtualizaFechamentoCambio()
{
    try {
        const QVariant nacional = PegaConfiguracao(QStringLiteral("moeda_nacional"));
        if (nacional.isValid())
            pnlFechamentoCambio->setVisible(campo("CODIGO_INDICE").AsString() != nacional.toString());
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        pnlFechamentoCambio->setVisible(false);
    }
    // A title in the national currency has no exchange closing. Only a
    // title being changed is cleaned: a title shown to look at is never
    // put into edit by its show.
    if (pnlFechamentoCambio->isHidden() && editando()) {
        // Each field is touched only when it would change, and a null closing value becomes zero.
        // The test above uses isHidden(), which is about the panel itself: isVisible() would also
        // be false while the form is not on screen yet, and would wipe the closing of a foreign
        // title.
        if (!campo("DATA_FECHAMENTO_CAMBIO").IsNull())
            campo("DATA_FECHAMENTO_CAMBIO").Clear();
        if (campo("VALOR_FECHAMENTO_CAMBIO").IsNull() || campo("VALOR_FECHAMENTO_CAMBIO").AsCurrency() != Currency())
            campo("VALOR_FECHAMENTO_CAMBIO").SetAsCurrency(Currency());
    }
}

// Derives the fine from its percentage of the title's value. A percentage of zero or less leaves a
// fine typed as an amount untouched. DBEdit7Exit calls this too, so a new title value brings the
// fine up to date.
void TF_Titulo_Pagar_Detalhe::dbMultaPercExit()
{
    if (!editando())
        return;
    const double percentual = campo("JUROS_MULTA").AsFloat();
    if (percentual <= 0)
        return;
    campo("MULTA").SetAsCurrency(campo("VALOR").AsCurrency().aplicaPercentual(percentual));
    Calcula_Valor_Liquido();
}

// Daily interest and a fixed interest amount exclude each other, and here the daily one wins. With
// no percentage, a MORA_DIARIA of 3.00 and a VALOR_JUROS of 10.00, the 3.00 stays and VALOR_JUROS
// becomes zero.
void TF_Titulo_Pagar_Detalhe::dbMoraPercExit()
{
    if (!editando())
        return;
    const double percentual = campo("JUROS_MORA").AsFloat();
    if (percentual > 0)
        campo("MORA_DIARIA").SetAsCurrency(campo("VALOR").AsCurrency().aplicaPercentual(percentual));
    if (campo("MORA_DIARIA").AsCurrency() != Currency() && campo("VALOR_JUROS").AsCurrency() != Currency())
        campo("VALOR_JUROS").SetAsCurrency(Currency());
    Calcula_Valor_Liquido();
}

// The other side of the exclusion in dbMoraPercExit: after an exit from this control the fixed
// interest wins.
void TF_Titulo_Pagar_Detalhe::DBEdit12Exit()
{
    if (!editando())
        return;
    if (campo("VALOR_JUROS").AsCurrency() != Currency() && campo("MORA_DIARIA").AsCurrency() != Currency()) {
        campo("MORA_DIARIA").SetAsCurrency(Currency());
        // The percentage has to go together with the amount. Left in place, the next
        // dbMoraPercExit, which also runs when the title's value is left, would rebuild the daily
        // interest and erase the fixed one.
        campo("JUROS_MORA").SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

// Daily and fixed discounts exclude each other as well. The daily one wins here, and the limit
// date is cleared with the fixed discount it belongs to.
void TF_Titulo_Pagar_Detalhe::DBEdit16Exit()
{
    if (!editando())
        return;
    if (campo("DESCONTO_DIARIO").AsCurrency() > Currency() && campo("DESCONTO").AsCurrency() > Currency()) {
        campo("DESCONTO").SetAsCurrency(Currency());
        campo("DATA_DESCONTO").Clear();
    }
    Calcula_Valor_Liquido();
}

// A fixed discount opens its type and limit date, moves the focus to the type and removes a daily
// discount. With no fixed discount the date is cleared, both controls are closed and the focus
// goes on to the daily discount.
void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit()
{
    if (!editando())
        return;
    if (campo("DESCONTO").AsCurrency() != Currency()) {
        habilita(DBDateEdit4, true);
        habilita(DBComboBox1, true);
        focaSePuder(DBComboBox1);
        if (campo("DESCONTO_DIARIO").AsCurrency() != Currency())
            campo("DESCONTO_DIARIO").SetAsCurrency(Currency());
    } else {
        campo("DATA_DESCONTO").Clear();
        habilita(DBDateEdit4, false);
        habilita(DBComboBox1, false);
        focaSePuder(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

// Continues the path begun in AdrockDBCalcEdit4Exit: from the discount's type to its limit date,
// or to the daily discount when there is no fixed one.
void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit()
{
    if (!editando())
        return;
    if (campo("DESCONTO").AsCurrency() != Currency()) {
        habilita(DBDateEdit4, true);
        focaSePuder(DBDateEdit4);
        if (campo("DESCONTO_DIARIO").AsCurrency() != Currency())
            campo("DESCONTO_DIARIO").SetAsCurrency(Currency());
    } else {
        campo("DATA_DESCONTO").Clear();
        habilita(DBDateEdit4, false);
        focaSePuder(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

// The limit may fall on the due date itself: with a due date of 10 May, 10 May is accepted and 11
// May is refused. Outside an edit the message still appears, but the date is kept.
void TF_Titulo_Pagar_Detalhe::verificaDataDesconto()
{
    const QDate vencimento = dia(campo("DATA_VENCIMENTO"));
    const QDate limite = dia(campo("DATA_DESCONTO"));
    if (vencimento.isValid() && limite.isValid() && vencimento < limite) {
        MessageDlg(QString::fromUtf8(kMensagemDataDesconto), mtInformation, {mbOK});
        if (editando())
            campo("DATA_DESCONTO").Clear();
        focaSePuder(DBDateEdit4);
    }
    Calcula_Valor_Liquido();
}

// A missing due date sends the focus back and aborts, so nothing after this exit goes on without
// one. The abort also means that the comparison below works with a due date that is filled in.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit()
{
    if (campo("DATA_VENCIMENTO").IsNull()) {
        MessageDlg(QStringLiteral("Atenção! Informe a data de vencimento! "), mtInformation, {mbOK});
        DBDateEdit3->setFocus();
        Abort();
    }
    const QDate limite = dia(campo("DATA_DESCONTO"));
    if (limite.isValid() && limite > dia(campo("DATA_VENCIMENTO"))) {
        MessageDlg(QString::fromUtf8(kMensagemDataDesconto), mtInformation, {mbOK});
        if (editando())
            campo("DATA_DESCONTO").Clear();
        focaSePuder(DBDateEdit4);
    }
}

// For a title that is not new, nothing is filled in while aprovacao is set. Otherwise the copy
// needs a due date control the user can reach and an empty field, so a typed date is not
// overwritten.
void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit()
{
    if (titulo().State() != dsInsert && aprovacao)
        return;
    // A due date not typed yet takes the issue due date.
    if (DBDateEdit3->isEnabled() && DBDateEdit3->isVisible() && campo("DATA_VENCIMENTO").IsNull() && editando()
        && !campo("DATA_VENCIMENTO_ORIGINAL").IsNull())
        campo("DATA_VENCIMENTO").SetValue(campo("DATA_VENCIMENTO_ORIGINAL").Value());
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit()
{
    if (editando() && campo("TAXA_BOLETO").AsCurrency() != Currency())
        Calcula_Valor_Liquido();
}

// The charges depend on the value, so both percentage exits run again before the new title's
// amounts are set. The cost split comes first, and for a title that is not new it may save the
// title on the way.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit()
{
    GeraCustoTituloPagar();
    dbMultaPercExit();
    dbMoraPercExit();
    if (titulo().State() != dsInsert)
        return;
    // A new title valued in its currency at today's rate.
    Q_Cotacao.Close();
    Q_Cotacao.Open();
    const double taxa = PegaValorIndice(campo("CODIGO_INDICE").Value());
    const Currency v = campo("VALOR").AsCurrency();
    const Currency convertido = v.aplicaTaxa(taxa);
    const bool nacional = campo("CODIGO_INDICE").AsInteger() == 1;
    // The amount as typed and the converted amount change places between VALOR_TOTAL and
    // VALOR_TITULO according to the currency code; VALOR_ABERTO keeps the typed amount in both
    // cases.
    campo("VALOR_TOTAL").SetAsCurrency(nacional ? convertido : v);
    campo("VALOR_TITULO").SetAsCurrency(nacional ? v : convertido);
    campo("VALOR_ATUALIZADO").SetAsCurrency(convertido);
    campo("VALOR_ABERTO").SetAsCurrency(v);
    campo("VALOR_CAMBIO").SetValue(Q_Cotacao.FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    campo("COTACAO_HOJE").SetValue(Q_Cotacao.FieldByName(QStringLiteral("COTACAO_HOJE")).Value());
}

// The day's quotation is shown for a currency that is neither the national nor the first foreign
// one. If those are codes 1 and 2, a title in 2 hides it and a title in 3 shows it; a null
// currency hides it.
bool TF_Titulo_Pagar_Detalhe::mostraCotacaoDia()
{
    const QString indice = campo("CODIGO_INDICE").AsString();
    const bool estrangeira = !campo("CODIGO_INDICE").IsNull()
                             && indice != PegaConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toString()
                             && indice != PegaConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toString();
    lblCotacaoDia->setVisible(estrangeira);
    DBText28->setVisible(estrangeira);
    return estrangeira;
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit()
{
    if (editando()) {
        if (!campo("CODIGO_INDICE").AsString().isEmpty()) {
            campo("DESCRICAO_INDICE")
                .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIN.indice"), QStringLiteral("Descricao"),
                                         QStringLiteral("CODIGO_INDICE"), QString(), campo("CODIGO_INDICE").Value()));
        } else {
            MessageDlg(QStringLiteral("Moeda Inválida"), mtWarning, {mbOK});
            DBEdit4->setFocus();
        }
        // The charges take over the mask of the title's value, so they are shown in the same form
        // after a change of currency.
        const QString formato = campo("VALOR").DisplayFormat();
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            titulo().SetDisplayFormat(QString::fromLatin1(c), formato);
    }
    // mostraCotacaoDia stands first in the condition because it also sets the visibility, which is
    // needed when the title is only shown. The mask gives three decimals, so a rate of 5.4 ends in
    // 400 after the decimal sign.
    if (mostraCotacaoDia() && editando())
        campo("COTACAO_DIA")
            .SetValue(PegaValorConsulta(
                QStringLiteral("SELECT TO_CHAR(TRUNC(:HOJE), 'DD/MM/YYYY') || ' - ' ||\n"
                               "       TO_CHAR(ZELVA_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(:HOJE)), 'FM9990D000') Cotacao_Dia\n"
                               "  FROM DUAL"),
                {{QStringLiteral("HOJE"), PegaDataServidor()}, {QStringLiteral("CODIGO_INDICE"), campo("CODIGO_INDICE").Value()}}));
    AtualizaFechamentoCambio();
    // This test is wider than the one in mostraCotacaoDia: here the first foreign currency counts
    // as foreign too.
    const bool estrangeira = campo("CODIGO_INDICE").AsString() != PegaConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toString();
    ExibePainelCotacao(estrangeira);
    if (estrangeira)
        pMoedaEstrangeira->setTitle(PegaCifraIndice(campo("CODIGO_INDICE").Value()));
}

}  // namespace zelva
