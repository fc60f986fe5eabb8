/*
 * Checks a CT-e's vehicle and ICMS data, reads the authority's text answers and sets the screen's
 * buttons from the ticked CT-e. validarTagsCTe opens both queries on the same CT-e and reports
 * through one FaltasTagsCTe, whose flag becomes the result, so checking goes on after the first
 * fault and the user gets the whole list. selecaoCTeAlterada depends on its order: the selection
 * key is emptied and refilled before the selection query is reopened, and the buttons are set from
 * the row read after that.
 */
#include "edoc/server/ChecagensCTe.h"

#include <QStringList>

#include "edoc/server/U_eDoc.h"
#include "frame/SqlRoutines.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

// The states' abbreviations, two letters each.
constexpr QLatin1StringView kUfsCTe("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");

// A query without the ID_CTE parameter is opened as it stands, so its SQL must then pick the CT-e
// by itself.
void abrirNoCTe(TQuery& query, double idCte)
{
    // Closed first so that Open runs again with the new id instead of keeping the rows of an
    // earlier CT-e.
    query.Close();
    if (TParam* id = query.FindParam(QStringLiteral("ID_CTE")))
        id->SetAsFloat(idCte);
    query.Open();
}

// Blanks count as empty, because the text is trimmed before the test.
bool vazioCTe(TQuery& query, const char* campo)
{
    return query.FieldByName(QLatin1StringView(campo)).AsString().trimmed().isEmpty();
}

// Writes the faults of one CT-e, an empty red line before the first.
class FaltasTagsCTe {
public:
    // The log is kept by reference and must outlive this object.
    FaltasTagsCTe(const QString& numero, TLogManager& log)
        : m_prefixo(QStringLiteral("ERRO TAG CTe ") + numero + u'.'), m_log(log)
    {}

    void falta(const QString& texto)
    {
        // m_achou is false only until the first fault and is never reset, so the empty line comes
        // once per object; each CT-e needs an object of its own.
        if (!m_achou)
            m_log.exibirLog(QString(), CorLog::Vermelho);
        m_achou = true;
        m_log.exibirLog(m_prefixo + texto, CorLog::Vermelho);
    }
    // The alias is a parameter because the ICMS groups name their base, rate and value differently
    // but share the same three messages.
    void base(TQuery& tags, const char* campo)
    {
        if (vazioCTe(tags, campo))
            falta(QStringLiteral("O campo Base de Cálculo ICMS deverá ser preenchido."));
    }
    void aliquota(TQuery& tags, const char* campo)
    {
        if (vazioCTe(tags, campo))
            falta(QStringLiteral("O campo Alíquota ICMS deverá ser preenchido."));
    }
    void valor(TQuery& tags, const char* campo)
    {
        if (vazioCTe(tags, campo))
            falta(QStringLiteral("O campo Valor Imposto ICMS deverá ser preenchido."));
    }
    [[nodiscard]] bool achou() const { return m_achou; }

private:
    QString m_prefixo;
    TLogManager& m_log;
    bool m_achou = false;
};

}  // namespace

bool validarUF(const QString& uf)
{
    if (uf.isEmpty())
        return true;
    if (uf.size() != 2)
        return false;
    const QString sigla = uf.toUpper();
    // Steps by two so that only whole abbreviations match: "PM" straddles "SP" and "MG" at
    // position 1 and is never compared.
    for (qsizetype i = 0; i + 1 < kUfsCTe.size(); i += 2)
        if (kUfsCTe.sliced(i, 2) == sigla)
            return true;
    return false;
}

bool validarTagsCTe(const QString& numero, double idCte, TQuery& veiculos, TQuery& tags, TLogManager& log)
{
    FaltasTagsCTe faltas(numero, log);
    abrirNoCTe(veiculos, idCte);
    // Logged directly and not through faltas, so this case leaves the result true and the tags are
    // still checked.
    if (veiculos.IsEmpty())
        log.exibirLog(QStringLiteral("ERRO CTE: ") + numero + QStringLiteral(". É necessário informar um veículo."),
                      CorLog::Preto);
    for (veiculos.First(); !veiculos.Eof(); veiculos.Next()) {
        const QString placa = veiculos.FieldByName(QStringLiteral("placa_334")).AsString();
        // The limit is on characters, not on weight: "123456" passes, "1234567" is a fault, and a
        // decimal separator counts too.
        if (veiculos.FieldByName(QStringLiteral("capKG_336")).AsString().size() > 6)
            faltas.falta(QStringLiteral("O campo Capacidade (KG) do Veículo ") + placa
                         + QStringLiteral(" ultrapassou 6 caracteres."));
        if (!validarUF(veiculos.FieldByName(QStringLiteral("uf_342")).AsString()))
            faltas.falta(QStringLiteral("O campo UF Placa do Veículo ") + placa + QStringLiteral(" está incorreto."));
        if (!validarUF(veiculos.FieldByName(QStringLiteral("UF_349")).AsString()))
            faltas.falta(QStringLiteral("O campo UF do Proprietário do Veículo ") + placa
                         + QStringLiteral(" está incorreto."));
    }

    abrirNoCTe(tags, idCte);
    // Only the row the query stands on after opening is checked. An empty CST means the group is
    // not in use, and its other fields are then not asked for.
    if (!tags.IsEmpty()) {
        if (!vazioCTe(tags, "cst_609")) {
            faltas.base(tags, "vBC_610");
            faltas.aliquota(tags, "pICMS_611");
            faltas.valor(tags, "vICMS_612");
        }
        if (!vazioCTe(tags, "cst_613")) {
            const QString reducao = tags.FieldByName(QStringLiteral("pRedBC_614")).AsString().trimmed();
            // The reduction is compared as text, so "0.00" counts as not filled, just like an
            // empty field.
            if (reducao.isEmpty() || reducao == QLatin1StringView("0.00"))
                faltas.falta(QStringLiteral("O campo Alíquota Redução ICMS deverá ser preenchido."));
            faltas.base(tags, "vBC_615");
            faltas.aliquota(tags, "pICMS_616");
            faltas.valor(tags, "vICMS_617");
        }
        // The retained group asks its value before its rate.
        if (!vazioCTe(tags, "cst_619")) {
            faltas.base(tags, "vBCSTRet_620");
            faltas.valor(tags, "vICMSSTRet_621");
            faltas.aliquota(tags, "pICMSSTRet_622");
        }
    }
    return !faltas.achou();
}

bool verificarServicoParalisado(const QString& resposta, TLogManager& log)
{
    // The word is looked for in any case, and the code then picks the message. With the word but
    // neither code the answer is false and nothing is logged.
    const bool paralisado = resposta.toUpper().contains(QLatin1StringView("PARALISADO"));
    if (!paralisado)
        return false;
    if (resposta.contains(QLatin1StringView("108"))) {
        log.exibirLog(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"), CorLog::Vermelho);
        return true;
    }
    if (resposta.contains(QLatin1StringView("109"))) {
        log.exibirLog(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), CorLog::Vermelho);
        return true;
    }
    return false;
}

QString buscarXMLEventoCTe(const QString& resposta)
{
    // An answer of 9 characters or fewer gives an empty text here, and so an empty result.
    const QString corpo = resposta.mid(9);
    const QLatin1StringView fecho("</procEventoCTe>");
    const qsizetype fim = corpo.indexOf(fecho);
    // The closing tag has 16 characters: found at position 100, it gives the first 116 characters
    // of the body, and anything after them is dropped.
    return fim < 0 ? corpo : corpo.left(fim + fecho.size());
}

void selecaoCTeAlterada(TF_eDoc& tela, TQuery& Q_CTeSelecionado, const std::function<void()>& marcarSelecao)
{
    // The old key must go before marcarSelecao writes the new one, or CT-e unticked since then
    // would stay selected.
    LimpaClausulaIn(1);
    marcarSelecao();
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.Open();
    Q_CTeSelecionado.Last();
    const bool temLinha = !Q_CTeSelecionado.IsEmpty();
    // The species is kept as typed ("CTe", "CTE"); "CT" is a paper one.
    const QString especie =
        temLinha ? Q_CTeSelecionado.FieldByName(QStringLiteral("especie")).AsString().trimmed().toUpper() : QString();
    if (especie == QLatin1StringView("CTE")) {
        tela.habilitarBotoes(true, true);
    } else if (especie == QLatin1StringView("CT")) {
        // Set one by one because a paper CT mixes both states, while the other two branches can
        // leave it to habilitarBotoes.
        tela.btnImprime->setEnabled(true);
        tela.btnPreview->setEnabled(true);
        for (QWidget* b : {static_cast<QWidget*>(tela.btnEnvia), static_cast<QWidget*>(tela.btnResolve),
                           static_cast<QWidget*>(tela.btnCancela), static_cast<QWidget*>(tela.btnEncerra),
                           static_cast<QWidget*>(tela.btnReenvia), static_cast<QWidget*>(tela.btnExporta),
                           static_cast<QWidget*>(tela.btnInutiliza), static_cast<QWidget*>(tela.btnDocumentos),
                           static_cast<QWidget*>(tela.btnCertificados)})
            b->setEnabled(false);
        tela.btnTermoCompromisso->setVisible(false);
    } else {
        tela.habilitarBotoes(false, false);
    }
    // Must come after the branches above, since they set the same cancel button and would undo it.
    if (temLinha && Q_CTeSelecionado.FieldByName(QStringLiteral("documento_emitido_fora_sistema")).AsInteger() == 1)
        tela.btnCancela->setEnabled(true);
}

}  // namespace zelva::edoc
