/*
 * Fills, checks and completes a receivable title as its dataset inserts, edits and posts it.
 * BeforePost derives fields and runs the refusals that stop a save; AfterPost clears the state of
 * the save and may move the due date and post again. vSelecao makes both skip a mark change, and
 * id_adiantamento_fornecedor holds the supplier advance until AfterPost resets it. The editor is
 * optional, so it is tested before use, except in verificaContaContabil, which relies on its
 * caller's test.
 */
#include "receivables/TituloReceberRegras.h"

#include <cmath>

#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

QString dinheiro(Currency v) { return FormatNumberMask(v, QStringLiteral("####0.00")); }

}  // namespace

// The callback may be empty: AfterInsert tests it and falls back to PegaEmpresa.
TituloReceberRegras::TituloReceberRegras(std::function<int()> empresaEscolhida)
    : m_empresaEscolhida(std::move(empresaEscolhida))
{
}

void TituloReceberRegras::AfterInsert(TQuery& DataSet)
{
    const auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    campo("CHAVE").SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TITULO_RECEBER")));
    // CHAVE is the list's alias of SEQUENCIAL_TITULO_RECEBER, so both fields must carry the same
    // new number; verificaAdiantamento later looks the title up by CHAVE.
    campo("SEQUENCIAL_TITULO_RECEBER").SetValue(campo("CHAVE").Value());
    // A missing callback and an answer of 0 (every company) end the same way, with the current
    // company from PegaEmpresa, so that a title is not created under company 0.
    int empresa = m_empresaEscolhida ? m_empresaEscolhida() : 0;
    if (empresa == 0)
        empresa = PegaEmpresa();
    campo("CODIGO_EMPRESA").SetAsInteger(empresa);
    campo("CODIGO_EMPRESA_LOCAL").SetAsInteger(empresa);
    // The exit rule needs the company fields filled, so it runs after them. The defaults below
    // come later and win over anything it may write to the same fields.
    if (m_editor)
        m_editor->DBEdit11Exit();
    // Origin "D" and MANUAL 1 belong together. The user can still choose another origin, which is
    // why BeforePost works MANUAL out again on an insert.
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("MANUAL").SetAsInteger(1);
    campo("SITUACAO_APROVACAO").SetAsString(QStringLiteral("P"));
    campo("DESCRICAO_SITUACAO_APROVACAO").SetAsString(QStringLiteral("Pendente"));
    campo("CODIGO_INDICE").SetValue(PegaValorConsulta(QStringLiteral("SELECT CODIGO_INDICE FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA"),
                                          {{QStringLiteral("EMPRESA"), empresa}}));
    campo("DATA_EMISSAO").SetAsDateTime(Date());
    // The species with the highest code is the default. With no species registered the row comes
    // back empty and both fields stay as they are.
    const std::vector<QVariant> especie = PegaLinhaConsulta(
        QStringLiteral("SELECT CODIGO_ESPECIE, DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO\n"
                       " WHERE CODIGO_ESPECIE = (SELECT MAX(CODIGO_ESPECIE) FROM ZELVA_FIN.ESPECIE_TITULO)"),
        {});
    if (!especie.empty()) {
        campo("CODIGO_ESPECIE").SetValue(especie[0]);
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(especie[1]);
    }
    campo("VALOR_FECHAMENTO_CAMBIO").SetAsCurrency(Currency());
    const QVariant cifra = PegaValorConsulta(QStringLiteral("SELECT I.CIFRA FROM ZELVA_FIN.INDICE I, ZELVA.CONFIG_ZELVA C\n"
                                                " WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL"),
                                 {});
    if (!cifra.isNull())
        campo("CIFRA_MOEDA_NACIONAL").SetValue(cifra);
    campo("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
}

void TituloReceberRegras::AfterEdit(TQuery& DataSet)
{
    if (!m_editor)
        return;
    const bool academico = PegaConfiguracao(QStringLiteral("utiliza_academico")).toInt() == 1;
    // The loop turns off positions 2 to 5 whether the count is 6 or 7. Position 6 is touched only
    // further down, for an invoiced title with utiliza_academico at 1.
    const int itens = academico ? 7 : 6;
    // Faturamento, Contrato, Adiantamento and what follows cannot be chosen
    // for a title already there; an invoiced title keeps its origin.
    for (int posicao = 2; posicao < itens; ++posicao)
        if (posicao < 6)
            m_editor->HabilitaOrigem(posicao, false);
    if (m_editor->Visivel() && DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("F")) {
        m_editor->HabilitaOrigem(0, false);
        m_editor->HabilitaOrigem(1, false);
        if (academico)
            m_editor->HabilitaOrigem(6, false);
    }
}

void TituloReceberRegras::BeforePost(TQuery& DataSet)
{
    // A mark of the list's "Gerar" column is posted as it is.
    if (vSelecao)
        return;
    const auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // The insert state is read once, because several rules below apply to a new title and not to a
    // change of an existing one.
    const bool inserindo = DataSet.State() == dsInsert;
    if (inserindo)
        campo("MANUAL").SetAsInteger(campo("ORIGEM").AsString() == QLatin1String("D") ? 1 : 0);
    // The user types CODIGO_ESPECIE, but the title list joins on SEQUENCIAL_ESPECIE_TITULO without
    // an outer join. The key is therefore looked up at each save; a title left without it would
    // not appear in the list.
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(PegaValorConsulta(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :ESPECIE"),
                        {{QStringLiteral("ESPECIE"), campo("CODIGO_ESPECIE").AsString()}}));
    // The reload of the parameters runs for an edit too, although its result counts here only on
    // an insert. Without an editor the requirement reads 0, so a missing cost object is not
    // refused below.
    const int obrigatorioObjetoCusto = m_editor ? m_editor->ReabreParametro() : 0;
    // The code after a Recusa relies on it not returning: there is no return or flag after the
    // call, and the save stops because control leaves BeforePost.
    if (inserindo && campo("ORIGEM").AsString() == QLatin1String("F"))
        Recusa(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"), mtInformation);
    QVariant descricao;
    // A title with a customer is described by the customer's name, otherwise by its budget item.
    // The list's SQL makes the same choice, so the row shows the same description before and after
    // it is read again, except that the list cuts it to 40 characters.
    if (!CampoVazio(campo("CODIGO_CLIENTE")))
        descricao = PegaValorConsulta(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE"),
                          {{QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE").Value()}});
    else
        descricao = PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :EMPENHO"),
                          {{QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").AsString()}});
    campo("DESCRICAO_TITULO").SetValue(descricao);
    verificaGrupoEmpenho(DataSet);
    // With a unified chart the account rule includes its own cost-object check. The other branch
    // covers the separate chart, where the object is required only on an insert and only if the
    // parameter is 1.
    if (m_editor && m_editor->PlanoContasUnificado() == 1) {
        verificaContaContabil(DataSet, inserindo);
    } else if (inserindo && obrigatorioObjetoCusto == 1 && (!m_editor || m_editor->ObjetoCustoVazio())) {
        Recusa(QStringLiteral("Objeto de Custo Obrigatório"), mtWarning);
    }
    campo("TIPO_COBRANCA").SetValue(PegaValorConsulta(QStringLiteral("SELECT TIPO FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID"),
                                          {{QStringLiteral("ID"), campo("ID_ESPECIE_COBRANCA").Value()}}));
    if (m_editor) {
        m_editor->ValidaContaCorrente();
        m_editor->MostraContaCorrespondente(!CampoVazio(campo("SEQ_CONTA_CORRESPONDENTE")));
    }
    verificaAdiantamento(DataSet);
    verificaEntidades(DataSet);
    // ValidaDataEmissao has already shown its warning, so the save is stopped with a silent abort
    // rather than a second message.
    if (!ValidaDataEmissao(DataSet))
        Abort();
    // For an origin other than "F" the creator and creation date stand in for a missing approver
    // and approval date. The two are filled independently and only when empty, so an approval
    // already recorded is kept.
    if (campo("ORIGEM").AsString() != QLatin1String("F")) {
        if (CampoVazio(campo("USUARIO_APROVA")) && !CampoVazio(campo("USUARIO_CRIACAO")))
            campo("USUARIO_APROVA").SetValue(campo("USUARIO_CRIACAO").Value());
        if (campo("DATA_APROVA").IsNull() && !campo("DATA_CRIACAO").IsNull())
            campo("DATA_APROVA").SetValue(campo("DATA_CRIACAO").Value());
    }
}

void TituloReceberRegras::verificaGrupoEmpenho(TQuery& DataSet)
{
    // An empty or unknown budget item, or one without a group, finds no row; the type then reads
    // as an empty text and falls through to the refusal. Only "R" and "I" pass.
    const QVariant tipo = PegaValorConsulta(QStringLiteral("SELECT G.TIPO FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G\n"
                                               " WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
                                {{QStringLiteral("EMPENHO"), DataSet.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsString()}});
    if (tipo.toString() == QLatin1String("R") || tipo.toString() == QLatin1String("I"))
        return;
    // The rule is the same in both cases and only the wording changes: under a unified chart the
    // user sees the budget item as an account.
    if (m_editor && m_editor->PlanoContasUnificado() == 1)
        Recusa(QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"));
    Recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"));
}

void TituloReceberRegras::verificaContaContabil(TQuery& DataSet, bool inserindo)
{
    TField& empenho = DataSet.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    TField& objeto = DataSet.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    // This loads the account that PossuiObjetoCusto, PossuiCentroCusto and CodigoContaContabil
    // describe, so it has to run before them; otherwise they would answer for the account of an
    // earlier title.
    m_editor->verifica_conta_contabil(empenho.Value());
    if (m_editor->PossuiObjetoCusto() >= 1) {
        if (inserindo && m_editor->ReabreParametro() == 1 && m_editor->ObjetoCustoVazio())
            Recusa(QStringLiteral("Objeto de Custo Obrigatório"), mtWarning);
        // An empty cost object is looked up as 0. When the account has cost objects, that refuses
        // the title unless an active object 0 is linked to the account, even on an edit, where the
        // mandatory check above does not run.
        const QVariant permitido =
            PegaValorConsulta(QStringLiteral("SELECT O.CODIGO_OBJETO_CUSTO FROM ZELVA_GER.OBJETO_CUSTO O, ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                                 " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1\n"
                                 "   AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND X.CODIGO_CONTA_CONTABIL = :CONTA"),
                  {{QStringLiteral("OBJETO"), objeto.IsNull() ? QVariant(0) : objeto.Value()},
                   {QStringLiteral("CONTA"), m_editor->CodigoContaContabil()}});
        if (permitido.isNull())
            Recusa(
                QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
    }
    // An account that takes no cost centres drops the typed object from the title. This follows
    // the check above, so a forbidden object is still refused before it would be cleared.
    if (m_editor->PossuiCentroCusto() == 0 && !objeto.IsNull())
        objeto.Clear();
    if (CampoVazio(empenho))
        return;
    // The item must be active and financial, and an account must carry its code. That account must
    // belong to the title's company or to a company that has it as a branch, and must have no
    // child accounts. If any condition fails, no row is found and the title is refused.
    const QVariant conta = PegaValorConsulta(
        QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL C\n"
                       " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
                       "   AND C.CONTA = E.CODIGO_EMPENHO\n"
                       "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN\n"
                       "        (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                       "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"),
        {{QStringLiteral("EMPENHO"), empenho.AsString()},
         {QStringLiteral("EMPRESA"), DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
    if (conta.isNull())
        Recusa(QStringLiteral(
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
            "configurá-la no cadastro de Plano de Contas! "));
}

void TituloReceberRegras::verificaAdiantamento(TQuery& DataSet)
{
    const QVariant titulo = DataSet.FieldByName(QStringLiteral("CHAVE")).Value();
    const QVariant adiantamento =
        PegaValorConsulta(QStringLiteral("SELECT ID_ADIANTAMENTO_FORNECEDOR FROM ZELVA_FIN.ADIANTAMENTO_RESARCIMENTO\n"
                             " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND ID_ADIANTAMENTO_FORNECEDOR IS NOT NULL"),
              {{QStringLiteral("TITULO"), titulo}});
    // A stored link wins over the number set from outside. Without one the member keeps what the
    // caller put there, which is how a title not yet linked to its advance is checked too.
    if (!adiantamento.isNull())
        id_adiantamento_fornecedor = adiantamento.toDouble();
    if (id_adiantamento_fornecedor == 0)
        return;
    // The title itself is left out of TOTAL_TITULO. Its amount is added below from the field as
    // typed, so counting the stored one as well would count an edited title twice.
    const std::vector<QVariant> a = PegaLinhaConsulta(
        QStringLiteral("SELECT A.VALOR_ADIANTAMENTO, A.DATA_CRIACAO,\n"
                       "       (SELECT NVL(SUM(V.VALOR_PAGO), 0) FROM ZELVA_MAT.VENCIMENTOS_NOTA V\n"
                       "         WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR) VALOR_PAGO,\n"
                       "       (SELECT NVL(SUM(T.VALOR), 0) FROM ZELVA_FIN.ADIANTAMENTO_RESARCIMENTO R, ZELVA_FIN.TITULO_RECEBER T\n"
                       "         WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR\n"
                       "           AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                       "           AND T.SEQUENCIAL_TITULO_RECEBER <> :TITULO) TOTAL_TITULO\n"
                       "  FROM ZELVA_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ADIANTAMENTO"),
        {{QStringLiteral("TITULO"), titulo}, {QStringLiteral("ADIANTAMENTO"), id_adiantamento_fornecedor}});
    if (a.empty())
        return;
    const Currency valorAdiantamento = Currency::fromValue(a[0]);
    const Currency valorPago = Currency::fromValue(a[2]);
    const Currency totalTitulo = Currency::fromValue(a[3]);
    const Currency valorTotal = valorPago + totalTitulo;
    const Currency valorTitulo = DataSet.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    // Reaching the advance exactly is allowed. With an advance of 1000.00, 300.00 paid and 500.00
    // in other titles, a title of 200.00 passes and one of 200.01 is refused; the message then
    // shows refunds of 700.01 and 300.00 compensated.
    if (valorTitulo + valorTotal > valorAdiantamento)
        Recusa(QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia ")
               + DateToStr(a[1].toDouble()) + QStringLiteral(".A somatória dos ressarcimentos: ")
               + dinheiro(valorTitulo + totalTitulo) + QStringLiteral(" com valor compensado :") + dinheiro(valorPago)
               + QStringLiteral(", ultrapassa o valor do adiantamento:") + dinheiro(valorAdiantamento)
               + QStringLiteral(". Por Favor, verifique!"));
}

void TituloReceberRegras::verificaEntidades(TQuery& DataSet)
{
    // A row gives the title's code and name fields, the table and key column in which to find the
    // entity, and the word for the message. The rows are tested in order, so the first inactive
    // one decides the message.
    const struct {
        const char* codigo;
        const char* nome;
        const char* tabela;
        const char* chave;
        const char* papel;
    } regras[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "ZELVA_FIN.CLIENTE", "CODIGO_CLIENTE", "Cliente"},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "ZELVA_FIN.CLIENTE", "CODIGO_CLIENTE", "Emitente"},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "ZELVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "Agente"},
    };
    for (const auto& r : regras) {
        const TField& codigo = DataSet.FieldByName(QString::fromLatin1(r.codigo));
        // A code that is empty or 0, or whose name field is empty, means that the title has no
        // such party, and the check is skipped.
        if (CampoVazio(codigo) || codigo.AsFloat() == 0 || CampoVazio(DataSet.FieldByName(QString::fromLatin1(r.nome))))
            continue;
        const QVariant entidade = PegaValorCampo(QString::fromLatin1(r.tabela), QStringLiteral("ID_ENTIDADE"),
                                                 QString::fromLatin1(r.chave), QString(), codigo.Value());
        if (PegaEntidadeAtiva(entidade.toDouble()) == 0)
            Recusa(QStringLiteral("Atenção! Esse ") + QString::fromLatin1(r.papel)
                   + QStringLiteral(" encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    }
}

bool TituloReceberRegras::habilitarDataEmissao(TQuery& DataSet) const
{
    // The parameter query comes last so that it runs only for a new title whose origin starts with
    // "D".
    return DataSet.State() == dsInsert && DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString().startsWith(QLatin1Char('D'))
           && PegaDiasEmissaoAvulso() > 0;
}

bool TituloReceberRegras::ValidaDataEmissao(TQuery& DataSet)
{
    if (!habilitarDataEmissao(DataSet))
        return true;
    const double hoje = Date();
    const double primeiro = hoje - PegaDiasEmissaoAvulso();
    // The time of day is dropped before comparing, and both ends of the window count. With 5 days
    // and today the 10th, the 5th through the 10th pass, including the 10th at 18:00.
    const double emissao = std::floor(DataSet.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    if (emissao >= primeiro && emissao <= hoje) {
        if (m_editor)
            m_editor->TravaDataEmissao();
        return true;
    }
    MessageBox(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") + DateToStr(primeiro)
                   + QStringLiteral(" e ") + DateToStr(hoje),
               QStringLiteral("Atenção"), MB_OK);
    return false;
}

int TituloReceberRegras::PegaDiasEmissaoAvulso()
{
    return PegaValorConsulta(QStringLiteral("SELECT VALOR_N FROM ZELVA_FIS.PARAMETRO_CONTABIL WHERE NOME = :NOME"),
                 {{QStringLiteral("NOME"), QStringLiteral("p$dias_emissao_titulo_avulso")}})
        .toInt();
}

void TituloReceberRegras::AfterPost(TQuery& DataSet)
{
    // A mark change consumes the flag, so whoever posts the next mark must set it again. Returning
    // here also keeps the advance number and leaves the due date alone.
    if (vSelecao) {
        vSelecao = false;
        return;
    }
    // The reset keeps the next title posted through this object from being checked against this
    // title's advance.
    id_adiantamento_fornecedor = 0;
    const auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    if (m_editor) {
        if (PegaConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 && !CampoVazio(campo("CODIGO_EMPRESA")))
            m_editor->TravaEmpresa();
        m_editor->LembraConta(campo("CODIGO_BANCO").Value(), campo("SEQUENCIAL_CONTA_CORRENTE").Value());
    }
    prorrogaVencimento(DataSet);
    vSelecao = false;
}

void TituloReceberRegras::prorrogaVencimento(TQuery& DataSet)
{
    TField& vencimento = DataSet.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    if (vencimento.IsNull())
        return;
    const QVariant prorrogado =
        PegaValorConsulta(QStringLiteral("SELECT ZELVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:EMPRESA, :VENCIMENTO) FROM DUAL"),
              {{QStringLiteral("EMPRESA"), DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()},
               {QStringLiteral("VENCIMENTO"), vencimento.Value()}});
    // Only the days are compared, and equality is what ends the repetition: the Post below brings
    // control back here, and a date that is already extended returns at this point.
    if (prorrogado.isNull() || std::floor(prorrogado.toDouble()) == std::floor(vencimento.AsDateTime()))
        return;
    // Posted again with the date moved: the rules run once more and find
    // nothing left to move; the save that posted the row writes it.
    if (DataSet.State() == dsBrowse)
        DataSet.Edit();
    vencimento.SetAsDateTime(std::floor(prorrogado.toDouble()));
    DataSet.Post();
}

}  // namespace zelva
