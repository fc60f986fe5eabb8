// The title editor's side of its payment modalities: the modality rows'
// dataset and its update object, their load, the defaults of a new row, the
// checks of its post, and the title's portfolio value.

#include <algorithm>

#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "payables/RegrasModalidade.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

Currency soma(TQuery& q, const char* coluna)
{
    TField* f = q.Active() && !q.IsEmpty() ? q.FindField(QString::fromLatin1(coluna)) : nullptr;
    return f ? f->AsCurrency() : Currency();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::ligaModalidades()
{
    F_Titulo_Pagar_Detalhe_Modalidade = new TF_Titulo_Pagar_Detalhe_Modalidade(*this, m_lista, this);
}

Currency TF_Titulo_Pagar_Detalhe::baseModalidades()
{
    return CalculaValorLiquidoTitulo() - SomaBaixasSemModalidade();
}

Currency TF_Titulo_Pagar_Detalhe::restanteModalidades(Currency base)
{
    return base - (soma(Q_Titulo_Modalidade, "VALOR_TOTAL_LANCADO") - soma(Q_Titulo_Modalidade, "VALOR_TOTAL_REJEITADO"));
}

// The load only reads: what is left to cover tells whether another
// modality can be added, and the title's favoured party can be chosen only
// while no modality names one. The portfolio value follows the modalities
// when the user changes them (AtualizaValorCarteira), never on a load, so
// looking at a title (an approved one, the approval screen's view) changes
// nothing.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(TQuery& q)
{
    for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                          "VALOR_OUTRAS_ENTIDADES"})
        q.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("##,###,##0.00"));
    if (!titulo().Active())
        return;
    SpeedButton1->setEnabled(restanteModalidades(baseModalidades()) > Currency());
    const bool semModalidade = q.IsEmpty();
    edtFavorecido->setEnabled(semModalidade);
    btnFavorecido->setEnabled(semModalidade);
}

void TF_Titulo_Pagar_Detalhe::AtualizaValorCarteira()
{
    if (!titulo().Active() || !editando() || !campo("DATA_BAIXA").IsNull() || !Q_Titulo_Modalidade.Active())
        return;
    const Currency base = baseModalidades();
    Currency carteira;
    if (Q_Titulo_Modalidade.IsEmpty())
        carteira = std::max(base, Currency());
    else if (base > Currency())
        carteira = std::max(restanteModalidades(base), Currency());
    else
        return;
    // A modality opened and left as it was leaves the title as it was.
    TField& valor = campo("VALOR_CARTEIRA");
    if (!valor.IsNull() && valor.AsCurrency().cents() == carteira.cents())
        return;
    valor.SetAsCurrency(carteira);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(TQuery& q)
{
    const auto poe = [&q](const char* coluna, const QVariant& v) { q.FieldByName(QString::fromLatin1(coluna)).SetValue(v); };
    poe("ID_TITULO_PAGAR_MODALIDADE", qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SEQ_TITULO_PAGAR_MODALIDADE"))));
    poe("SEQUENCIAL_TITULO_PAGAR", campo("SEQUENCIAL_TITULO_PAGAR").Value());
    poe("MODALIDADE_PAGAMENTO", QStringLiteral("01"));
    poe("DESCRICAO_MODALIDADE", QStringLiteral("Crédito Conta Corrente"));
    poe("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
    poe("PAGAMENTO_FGTS", 0);
    poe("VALOR_OUTRAS_ENTIDADES", 0);
    poe("CODIGO_INDICE", 1);
    ReabreQuery(Q_Total_Modalidade,
                {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    q.FieldByName(QStringLiteral("VALOR"))
        .SetAsCurrency(campo("VALOR_ATUALIZADO").AsCurrency()
                       - (soma(Q_Total_Modalidade, "VALOR_TOTAL") - soma(Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA")));
    const QString tipoConta = PegaValorCampo(QStringLiteral("zelva_mat.fornecedor"), QStringLiteral("tipo_conta"),
                                             QStringLiteral("codigo_fornecedor"), QString(), campo("CODIGO_FORNECEDOR").Value())
                                  .toString();
    poe("TIPO_CONTA", tipoConta == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(TQuery& q)
{
    auto* tela = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(F_Titulo_Pagar_Detalhe_Modalidade);
    if (!tela)
        return;
    const bool validar = PegaConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    const auto etapa = [&](const EtapaModalidade& e) {
        tela->executa(e.passos);
        if (!e.recusa)
            return;
        MessageDlg(e.recusa->mensagem, e.recusa->erro ? mtError : mtWarning, {mbOK});
        if (QWidget* w = e.recusa->foco.isEmpty() ? nullptr : tela->controle(e.recusa->foco);
            w && w->isEnabled() && w->isVisibleTo(tela))
            w->setFocus();
        Abort();
    };
    etapa(VerificaFavorecidoModalidade(tela->contexto(), validar));
    tela->SetaValorCampoBoleto(true);
    ReabreQuery(Q_Total_Modalidade, {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                      q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    TotaisModalidade totais;
    totais.valorTotal = soma(Q_Total_Modalidade, "VALOR_TOTAL").toDouble();
    totais.valorBaixado = soma(Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA").toDouble();
    totais.valorAnterior = q.State() == dsEdit ? q.FieldByName(QStringLiteral("VALOR")).OldValue().toDouble() : 0;
    totais.valorLiquido = campo("VALOR_LIQUIDO").AsCurrency().toDouble();
    totais.valorTitulo = campo("VALOR").AsCurrency().toDouble();
    totais.valorAberto = campo("VALOR_ABERTO").AsCurrency().toDouble();
    totais.valorAtualizado = campo("VALOR_ATUALIZADO").AsCurrency().toDouble();
    totais.validarDocumento = validar;
    totais.leiaute = tela->leiaute_pagfor;
    etapa(VerificaValoresModalidade(tela->contexto(), totais));
}

}  // namespace zelva
