#include "edoc/server/DocumentosFinanceiros.h"

#include <QStringList>

#include "edoc/server/ChecagensEdoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

constexpr int kNotasDocumentos = 7;
constexpr int kNotasSaidaDuplicata = 8;
constexpr int kNotasSaidaBoletoDocumentos = 9;

QString origemDaNota(TQuery& selecao)
{
    if (TField* campo = selecao.FindField(QStringLiteral("ORIGEM")))
        return campo->AsString();
    return PegaValorConsulta(
               QStringLiteral("SELECT ORIGEM FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
               {{QStringLiteral("ID_NOTA_FISCAL"), selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value()}})
        .toString();
}

void limparChavesDocumentos()
{
    LimpaClausulaIn(kNotasDocumentos);
    LimpaClausulaIn(kNotasSaidaDuplicata);
    LimpaClausulaIn(kNotasSaidaBoletoDocumentos);
}

}  // namespace

TDocumentosFinanceiros::TDocumentosFinanceiros(TBoletosAposAutorizacao& boletos) : m_boletos(boletos) {}

void TDocumentosFinanceiros::imprimir(TQuery& selecao)
{
    LimpaClausulaIn(kNotasDocumentos);
    selecao.Close();
    selecao.Open();
    const bool devolucaoComBoleto =
        !selecao.IsEmpty()
        && verificarDevolucaoEntradaBoleto(selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (origemDaNota(selecao) != u"DE" || devolucaoComBoleto)
            InsereClausulaIn(kNotasDocumentos, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());

    TQuery financeiros(QStringLiteral("Data_Base"));
    abrirDocumentosFinanceiros(financeiros);
    LimpaClausulaIn(kNotasSaidaDuplicata);
    LimpaClausulaIn(kNotasSaidaBoletoDocumentos);
    bool temDuplicatas = false;
    bool temBoletos = false;
    for (financeiros.First(); !financeiros.Eof(); financeiros.Next()) {
        const bool duplicata = financeiros.FieldByName(QStringLiteral("DUPLICATA")).AsString() == u"S";
        InsereClausulaIn(duplicata ? kNotasSaidaDuplicata : kNotasSaidaBoletoDocumentos,
                         financeiros.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
        (duplicata ? temDuplicatas : temBoletos) = true;
    }
    try {
        std::unique_ptr<FormularioBoletoNotas> formulario = m_boletos.criarFormularioBoleto();
        financeiros.First();
        formulario->setEmpresa(
            financeiros.IsEmpty() ? 0 : financeiros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        formulario->setEnviaBoletoApenasSeNaoExistir(false);
        if (!financeiros.IsEmpty() && financeiros.FieldByName(QStringLiteral("ORIGEM")).AsString() == u"DE"
            && devolucaoComBoleto)
            formulario->setNotaDevolucao(true);
        if (temDuplicatas)
            imprimirDuplicatas();
        if (verificaSelecaoAutorizada)
            verificaSelecaoAutorizada(selecao);
        if (temBoletos)
            imprimirBoletos(*formulario);
    } catch (...) {
        limparChavesDocumentos();
        throw;
    }
    limparChavesDocumentos();
}

void TDocumentosFinanceiros::imprimirDuplicatas()
{
    const QString layout = PegaConfiguracao(QStringLiteral("imprime_duplicata")).toString().trimmed().toUpper();
    static const QStringList kRotinas{QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_LUNQUAVERT"),
                                      QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_VORDALINA"),
                                      QStringLiteral("EX_IMPRESSAO_DUPLICATA_LUNQUAVERT")};
    if (layout.isEmpty())
        return;
    if (layout != u"PADRAO" && !kRotinas.contains(layout)) {
        MessageDlg(QStringLiteral("Layout de Duplicata (") + layout
                       + QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do "
                                        "sistema."),
                   mtWarning, {mbOK});
        Abort();
    }
    // Neither the standard trade-bill report nor the customers' own
    // routines are part of this library: the user is told, the boletos
    // still print.
    MessageDlg(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), mtError, {mbOK});
}

void TDocumentosFinanceiros::imprimirBoletos(FormularioBoletoNotas& formulario)
{
    if (verificarTitulosAbertosNotas()) {
        MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito "
                                  "direto no programa de Títulos a Receber."),
                   mtWarning, {mbOK});
        return;
    }
    if (m_boletos.verificarHomologacaoContasBoleto())
        formulario.GerenciarGeracaoBoleto(2, false, false);
}

}  // namespace zelva::edoc
