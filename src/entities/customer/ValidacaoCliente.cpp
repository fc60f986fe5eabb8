/*
 * Fills a new customer from its entity and checks a customer row before it is written, working on
 * any TRegistro, so the rules don't depend on a form. PreencheNovoCliente only copies and sets
 * defaults, while VerificaCliente runs a fixed sequence of small steps. A step may look up a key
 * in the database and write it to the row, add a warning, or return a refusal that ends the
 * sequence. What earlier steps wrote stays in the row after a refusal, so a caller sees a partly
 * completed record.
 */
#include "entities/customer/ValidacaoCliente.h"

#include "entities/customer/ClienteComercialRegras.h"
#include "entities/customer/ClienteRegras.h"
#include "entities/registry/EnderecoCep.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Blank.h"
#include "platform/database/Query.h"

namespace zelva {

QVariant TRegistroQuery::Valor(const QString& coluna) const { return m_query.FieldByName(coluna).Value(); }

QVariant TRegistroQuery::Anterior(const QString& coluna) const { return m_query.FieldByName(coluna).OldValue(); }

// An empty value goes through Clear, so the column becomes null instead of receiving an empty text
// or a zero.
void TRegistroQuery::Define(const QString& coluna, const QVariant& valor)
{
    TField& campo = m_query.FieldByName(coluna);
    if (!valor.isValid() || valor.isNull())
        campo.Clear();
    else
        campo.SetValue(valor);
}

// A row in edit counts as existing, so rules that compare with the previous value apply to it.
bool TRegistroQuery::Novo() const { return m_query.State() == dsInsert; }

namespace {

QString texto(const TRegistro& r, const char* coluna) { return r.Valor(QString::fromLatin1(coluna)).toString(); }

// Tells blank from zero, which numero cannot do: a typed 0 is a value here, while vazio treats it
// as empty.
bool nulo(const TRegistro& r, const char* coluna) { return EmBranco(r.Valor(QString::fromLatin1(coluna))); }

double numero(const TRegistro& r, const char* coluna) { return r.Valor(QString::fromLatin1(coluna)).toString().trimmed().toDouble(); }

// Null or 0, as the rules read an empty code.
bool vazio(const TRegistro& r, const char* coluna) { return nulo(r, coluna) || numero(r, coluna) == 0; }

void define(TRegistro& r, const char* coluna, const QVariant& valor) { r.Define(QString::fromLatin1(coluna), valor); }

// A null in the entity clears the customer's column, so an earlier value there doesn't survive the
// copy.
void copia(TRegistro& cliente, const char* coluna, const TRegistro& entidade, const char* origem)
{
    define(cliente, coluna, entidade.Valor(QString::fromLatin1(origem)));
}

QVariant consulta(const char* sql, const std::vector<std::pair<QString, QVariant>>& parametros)
{
    return PegaValorConsulta(QString::fromUtf8(sql), parametros);
}

// Asks whether a look-up gave a value at all: a returned 0 counts as found, an invalid or null
// variant does not.
bool achou(const QVariant& v) { return v.isValid() && !v.isNull(); }

}  // namespace

// Meant for a fresh record: the copies and fixed values overwrite what the row holds. The daily
// interest is the exception, kept when it is already nonzero.
void PreencheNovoCliente(TRegistro& c, const TRegistro& e, const TContextoCliente& contexto)
{
    // Each pair is the customer's column, then the entity's. One source may feed several targets:
    // CPF_CNPJ goes to both CGC and CNPJ_COBRANCA, and CEP to both CEP and CEP_COBRANCA.
    const struct {
        const char* cliente;
        const char* entidade;
    } copias[] = {
        {"ID_ENTIDADE", "ID_ENTIDADE"}, {"TIPO_PESSOA", "TIPO_ENTIDADE"}, {"FONE", "FONE"},
        {"INSCRICAO_ESTADUAL", "RG_INSCRICAO"}, {"NOME_FANTAZIA", "FANTASIA"}, {"RAZAO_SOCIAL", "NOME"},
        {"ENDERECO", "ENDERECO"}, {"NUMERO", "NUMERO"},
        // The billing address starts as the entity's; its state comes with
        // the billing CEP's look-up.
        {"CNPJ_COBRANCA", "CPF_CNPJ"}, {"CEP_COBRANCA", "CEP"}, {"CIDADE_COBRANCA", "CIDADE"},
        {"ENDERECO_COBRANCA", "ENDERECO"}, {"NUMERO_COBRANCA", "NUMERO"}, {"BAIRRO_COBRANCA", "BAIRRO"},
        {"CAIXA_POSTAL_COBRANCA", "CAIXA_POSTAL"}, {"FONE_COBRANCA", "FONE"}, {"FAX_COBRANCA", "FAX"},
        {"E_MAIL_COBRANCA", "E_MAIL"},
        {"CGC", "CPF_CNPJ"}, {"CEP", "CEP"}, {"BAIRRO", "BAIRRO"}, {"CIDADE", "CIDADE"}, {"UF", "UF"}, {"FAX", "FAX"},
        {"E_MAIL", "E_MAIL"}, {"CAIXA_POSTAL", "CAIXA_POSTAL"}, {"CONTATO", "CONTATO"},
        {"IGNORAR_CONSULTA_SEFAZ", "IGNORAR_CONSULTA_SEFAZ"},
    };
    for (const auto& p : copias)
        copia(c, p.cliente, e, p.entidade);

    define(c, "ESPECIE_PAGAMENTO", QStringLiteral("CO"));
    define(c, "TIPO_TROCA", QStringLiteral("CH"));
    define(c, "ORIGEM", QStringLiteral("C"));
    for (const char* coluna : {"BLOQUEIO_AUTOMATICO", "UTILIZA_PARAMETRO_EXPORTACAO", "STATUS_COMPRA", "FORMA_ANALISE_CREDITO"})
        define(c, coluna, 1);
    // Written as explicit zeros, so the new row holds 0 in these columns and not null.
    for (const char* coluna :
         {"QUEBRA_NOTA_LINHA", "INCLUIR_TAXA_ADICIONAL", "PERMITIR_DESCONTO_ESPECIAL", "REGIME_RICMS_DECRETO_49113",
          "INCLUIR_TELEMARKETING", "BENEFICIO_PIS_COFINS", "OBS_PIS_COFINS_BENEFICIO", "ISENTA_PEPS", "CONSUMIDOR_FINAL",
          "ISENTO_SUBSTITUICAO_TRIBUTARIA", "ORGAO_PUBLICO", "EXPORTAR_MODULO_PDV", "BANDEJADO", "EXIGE_INF_PEDIDO_COMPRA_XML",
          "PERMITE_EXPEDIR_PROD_VENCIDO", "COBRAR_FRETE_VENDA", "UTILIZA_DIAS_FIXOS_VENCIMENTO", "CALCULA_ICMSST_ANTECIPADO",
          "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", "MOTIVO_ICMSST_ANTECIPADO",
          "IMPRIMIR_PESO_PADRAO_DANFE"})
        define(c, coluna, 0);
    for (const char* dia : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO",
                            "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
        define(c, dia, kHorarioCompraPadrao);
    // itensNota later reads this flag: with "METODO_C" it is 1 and the item total is held to a
    // limit, otherwise it is 0 and a positive total is reset.
    define(c, "QUEBRA_NOTA_ITENS", contexto.CalculoFaturamento == u"METODO_C" ? 1 : 0);
    if (vazio(c, "PERCENTUAL_MORA_DIARIA"))
        define(c, "PERCENTUAL_MORA_DIARIA", contexto.PercentualMoraEmpresa);
}

namespace {

// Each check either passes (nothing), or refuses with its message.
using Recusa = std::optional<TMensagemCliente>;

TMensagemCliente aviso(const QString& texto) { return {texto, TTipoMensagem::Aviso}; }
TMensagemCliente erro(const QString& texto) { return {texto, TTipoMensagem::Erro}; }
TMensagemCliente informacao(const QString& texto) { return {texto, TTipoMensagem::Informacao}; }

// Only "METODO_C" needs the region. The code is compared as text, so both an empty one and "0" are
// refused, while " 12 " passes after trimming.
Recusa regiao(const TRegistro& c, const TContextoCliente& ctx)
{
    const QString codigo = texto(c, "SEQUENCIAL_REGIAO_VENDA").trimmed();
    if (ctx.CalculoFaturamento == u"METODO_C" && (codigo.isEmpty() || codigo == u"0"))
        return aviso(QStringLiteral("É necessário incluir a região de venda"));
    return std::nullopt;
}

// Finds the internal key behind the typed code. An empty, zero or unknown code refuses nothing and
// leaves the key as it was.
void tipoCliente(TRegistro& c)
{
    if (vazio(c, "CODIGO_TIPO_CLIENTE"))
        return;
    const QVariant chave = consulta("SELECT SEQUENCIAL_TIPO_CLIENTE FROM ZELVA_FIN.TIPO_CLIENTE WHERE CODIGO_TIPO_CLIENTE = :CODIGO",
                                    {{QStringLiteral("CODIGO"), numero(c, "CODIGO_TIPO_CLIENTE")}});
    if (achou(chave))
        define(c, "SEQUENCIAL_TIPO_CLIENTE", chave);
}

// Keeps the item total consistent with the split flag. With a limit of 20 and the split on, 20
// passes, while 25 is reset to 0 and refused, so a second attempt finds 0 and passes. With the
// split off, a positive total is silently set to 0.
Recusa itensNota(TRegistro& c, const TContextoCliente& ctx)
{
    const double total = numero(c, "TOTAL_ITENS_QUEBRA");
    if (numero(c, "QUEBRA_NOTA_ITENS") == 1) {
        if (total > ctx.TotalItensNota) {
            define(c, "TOTAL_ITENS_QUEBRA", 0);
            return aviso(QStringLiteral("O total de itens para quebra da Nota Fiscal não pode ultrapassar ")
                         + QString::number(ctx.TotalItensNota) + u'!');
        }
    } else if (numero(c, "QUEBRA_NOTA_ITENS") == 0 && total > 0) {
        define(c, "TOTAL_ITENS_QUEBRA", 0);
    }
    return std::nullopt;
}

// Only a blank code is refused. A code without a match passes with key 0, so a key left from an
// earlier situation is not kept.
Recusa situacao(TRegistro& c)
{
    if (nulo(c, "CODIGO_SITUACAO"))
        return erro(QStringLiteral("Atenção! Informe o campo Situação na aba Dados Pessoais."));
    const QVariant chave =
        consulta("SELECT SEQUENCIAL_SITUACAO_CLIENTE FROM ZELVA_FIN.SITUACAO_CLIENTE WHERE CODIGO_SITUACAO = :CODIGO",
                 {{QStringLiteral("CODIGO"), numero(c, "CODIGO_SITUACAO")}});
    define(c, "SEQUENCIAL_SITUACAO_CLIENTE", achou(chave) ? chave : QVariant(0));
    return std::nullopt;
}

// Both city codes are derived again from their CEPs on each check, so a value set elsewhere is
// replaced. A CEP without a known city gives 0.
void cidades(TRegistro& c)
{
    for (auto [cep, cidade] : {std::pair{"CEP", "CODIGO_CIDADE"}, std::pair{"CEP_COBRANCA", "CODIGO_CIDADE_COBRANCA"}}) {
        const std::optional<TCidadeCep> achada = CidadeDoCep(texto(c, cep));
        define(c, cidade, achada ? achada->IDCidade : 0.0);
    }
}

// Turns the typed code into ID_TIPO_CADASTRO, subject to the user's permission. An empty code
// clears the key, an unknown one refuses and points the focus at the field, and a known one that
// the user may not assign adds only a warning.
Recusa tipoCadastro(TRegistro& c, const TContextoCliente& ctx, TVerificacaoCliente& v)
{
    const QString codigo = texto(c, "CODIGO_TIPO_CADASTRO").trimmed();
    if (codigo.isEmpty()) {
        define(c, "ID_TIPO_CADASTRO", QVariant());
        return std::nullopt;
    }
    const QVariant id = consulta("SELECT ID_TIPO_CADASTRO FROM ZELVA_FIN.TIPO_CADASTRO WHERE CODIGO = :CODIGO",
                                 {{QStringLiteral("CODIGO"), codigo.toDouble()}});
    if (!achou(id)) {
        v.Foco = TCampoVerificado::TipoCadastro;
        return TMensagemCliente{QStringLiteral("Tipo Cadastro não encontrado!"), TTipoMensagem::Simples};
    }
    // The same type as already stored needs no permission, so a user without it can still save
    // other changes to the customer.
    if (!nulo(c, "ID_TIPO_CADASTRO") && numero(c, "ID_TIPO_CADASTRO") == id.toDouble())
        return std::nullopt;
    const QVariant liberado = consulta("SELECT 1 FROM ZELVA_FIN.TIPO_CADASTRO_USUARIO"
                                       " WHERE ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO AND USUARIO = :USUARIO",
                                       {{QStringLiteral("ID_TIPO_CADASTRO"), id}, {QStringLiteral("USUARIO"), ctx.Usuario}});
    // Without permission the key keeps its previous value and the check goes on. On a record that
    // had none it stays null, which tipoCadastroObrigatorio may then refuse.
    if (achou(liberado))
        define(c, "ID_TIPO_CADASTRO", id);
    else
        v.Avisos.push_back(aviso(QStringLiteral("Você não possui Permissão para Alterar o Tipo Cadastro!")));
    return std::nullopt;
}

// Must run after tipoCadastro, because it tests the key that step sets or clears, not the code
// typed by the user.
Recusa tipoCadastroObrigatorio(const TRegistro& c, const TContextoCliente& ctx)
{
    if (ctx.AprovacaoLimiteCredito && nulo(c, "ID_TIPO_CADASTRO"))
        return aviso(QStringLiteral("Preencher o campo Tipo Cadastro !"));
    return std::nullopt;
}

// Works like tipoCliente: a match replaces the key, and an empty, zero or unknown code leaves it
// alone without a message.
void setorEntrega(TRegistro& c)
{
    if (vazio(c, "CODIGO_SETOR_ENTREGA"))
        return;
    const QVariant id = consulta("SELECT ID_SETOR_ENTREGA FROM ZELVA_VEN.SETOR_ENTREGA WHERE CODIGO_SETOR_ENTREGA = :CODIGO",
                                 {{QStringLiteral("CODIGO"), numero(c, "CODIGO_SETOR_ENTREGA")}});
    if (achou(id))
        define(c, "ID_SETOR_ENTREGA", id);
}

// Only checks and writes nothing, since the user enters the key itself. An empty or zero window is
// allowed; a given one must exist and be active.
Recusa janelaEntrega(const TRegistro& c)
{
    if (vazio(c, "ID_JANELA_ENTREGA"))
        return std::nullopt;
    const QString id = texto(c, "ID_JANELA_ENTREGA");
    TQuery janela(QStringLiteral("Data_Base"));
    // A null ATIVO is read as 0, so a window not marked active is refused by the test below.
    janela.SQL.Add(QStringLiteral("SELECT DESCRICAO, NVL(ATIVO, 0) ATIVO FROM ZELVA_VEN.JANELA_ENTREGA WHERE ID_JANELA_ENTREGA = :ID"));
    janela.ParamByName(QStringLiteral("ID")).SetAsFloat(id.toDouble());
    janela.Open();
    if (janela.IsEmpty())
        return aviso(QStringLiteral("Atenção! A Janela de Entrega informada não existe no cadastro."));
    if (janela.FieldByName(QStringLiteral("ATIVO")).AsInteger() != 1)
        return aviso(QStringLiteral("Atenção! A Janela de Entrega ") + id + QStringLiteral(" - ")
                     + janela.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral(" não está ativa."));
    return std::nullopt;
}

// The account by its number: the current company's chart first.
Recusa contaContabil(TRegistro& c, const TContextoCliente& ctx, TVerificacaoCliente& v)
{
    // Removing the account number also removes the key behind it, so the customer doesn't stay
    // tied to the old account.
    if (nulo(c, "CONTA")) {
        define(c, "CODIGO_CONTA_CONTABIL", QVariant());
        return std::nullopt;
    }
    TQuery conta(QStringLiteral("Data_Base"));
    // A null ATIVA is read as 1, the reverse of the delivery window: an account is refused as
    // inactive only when the column holds 0.
    conta.SQL.Add(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL, NVL(ATIVA, 1) ATIVA,"));
    conta.SQL.Add(QStringLiteral("       ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) FILHOS"));
    conta.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"));
    // Several companies may use the same number and only the first row is read, so this order
    // decides which account wins. For company 3, with rows of companies 1 and 3, the CASE gives 1
    // and 0 and the row of 3 comes first. When the company has no such account, the lowest company
    // code is taken.
    conta.SQL.Add(QStringLiteral(" ORDER BY CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, CODIGO_EMPRESA"));
    conta.ParamByName(QStringLiteral("CONTA")).SetAsString(texto(c, "CONTA").trimmed());
    conta.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(ctx.Empresa);
    conta.Open();
    // IsEmpty is tested first so that ATIVA is read only when there is a row. Both cases send the
    // focus to the account field, and the message tells them apart.
    if (conta.IsEmpty() || conta.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0) {
        v.Foco = TCampoVerificado::ContaContabil;
        return erro(conta.IsEmpty() ? QStringLiteral("Conta Contábil não cadastrada!")
                                    : QStringLiteral("Conta Contábil informada está desativada!"));
    }
    // Only an account at the lowest level of the chart may be linked, so one with child accounts
    // is refused before the key is written.
    if (conta.FieldByName(QStringLiteral("FILHOS")).AsInteger() > 0)
        return erro(QStringLiteral("A conta contábil não é do último nível !"));
    define(c, "CODIGO_CONTA_CONTABIL", conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    return std::nullopt;
}

// The key is written in every case: a blank number, or one the current company doesn't have,
// clears it without a refusal. The company is part of the search because the table number is
// looked up within it.
void tabelaPreco(TRegistro& c, const TContextoCliente& ctx)
{
    const QVariant chave =
        nulo(c, "NUMERO_TABELA")
            ? QVariant()
            : consulta("SELECT SEQUENCIAL_TABELA_PRECO FROM ZELVA_VEN.TABELA_PRECO"
                       " WHERE NUMERO_TABELA = :NUMERO_TABELA AND CODIGO_EMPRESA = :EMPRESA",
                       {{QStringLiteral("NUMERO_TABELA"), numero(c, "NUMERO_TABELA")}, {QStringLiteral("EMPRESA"), ctx.Empresa}});
    define(c, "SEQUENCIAL_TABELA_PRECO", chave);
}

// Guards one change only: an existing customer whose flag goes from 1 to 0. The callback stands
// last in the condition because it may speak to the user, so it must not run for other records.
// The refusal carries an empty text, which tells the caller that there is nothing more to show.
Recusa pontoDeVenda(const TRegistro& c, const TContextoCliente& ctx)
{
    const QVariant antes = c.Anterior(QStringLiteral("EXPORTAR_MODULO_PDV"));
    if (!c.Novo() && antes.toString().trimmed().toDouble() == 1 && numero(c, "EXPORTAR_MODULO_PDV") == 0
        && !ctx.PermiteDesabilitarECF())
        return TMensagemCliente{};
    return std::nullopt;
}

// Applies only when the configuration demands it. The five values must occur together in one
// registered row; matching them in separate rows is not enough.
Recusa dadosComerciais(const TRegistro& c, const TContextoCliente& ctx)
{
    if (!ctx.ObrigaInfAdicPreCadastro)
        return std::nullopt;
    // NVL on both sides makes null and 0 equal, so a characteristic left blank by the customer
    // matches a row where it is null or 0.
    const QVariant admitido = consulta(
        "SELECT 1 FROM ZELVA_VEN.TIPO_ATENDIMENTO_ITEM"
        " WHERE NVL(ID_TIPO_ATENDIMENTO, 0) = NVL(:ID_TIPO_ATENDIMENTO, 0) AND NVL(BANDEJADO, 0) = NVL(:BANDEJADO, 0)"
        "   AND NVL(ID_CLIENTE_METRAGEM, 0) = NVL(:ID_CLIENTE_METRAGEM, 0)"
        "   AND NVL(ID_CLIENTE_FUNCIONARIOS, 0) = NVL(:ID_CLIENTE_FUNCIONARIOS, 0)"
        "   AND NVL(ID_CLIENTE_NIVEIS, 0) = NVL(:ID_CLIENTE_NIVEIS, 0)",
        {{QStringLiteral("ID_TIPO_ATENDIMENTO"), numero(c, "ID_TIPO_ATENDIMENTO")},
         {QStringLiteral("BANDEJADO"), numero(c, "BANDEJADO")},
         {QStringLiteral("ID_CLIENTE_METRAGEM"), numero(c, "ID_CLIENTE_METRAGEM")},
         {QStringLiteral("ID_CLIENTE_FUNCIONARIOS"), numero(c, "ID_CLIENTE_FUNCIONARIOS")},
         {QStringLiteral("ID_CLIENTE_NIVEIS"), numero(c, "ID_CLIENTE_NIVEIS")}});
    if (!achou(admitido))
        return aviso(QStringLiteral("Dados da Aba \"Informações Comerciais\" não Conferem!\rVerifique o Cadastro de Tipo de Atendimento."));
    // Tested after the combination, so the user first hears about mismatched data and only then
    // about the missing sales channel.
    if (vazio(c, "ID_CANAL_VENDAS"))
        return aviso(QStringLiteral("Canal de Vendas não localizado para o Tipo de Cliente e Tipo de Atendimento, Verifique o Cadastro Tipo Cliente!"));
    return std::nullopt;
}

// The modality is compared as text, so a blank one is refused when freight is charged and not
// mistaken for modality 0. With freight charged, "3" passes and "1" is refused.
Recusa frete(const TRegistro& c)
{
    const QString modalidade = texto(c, "CODIGO_MODALIDADE_FRETE").trimmed();
    if (numero(c, "COBRAR_FRETE_VENDA") == 1 && modalidade != u"0" && modalidade != u"3")
        return aviso(QStringLiteral("Atenção! Só é permitido cobrar frete para as modalidades 0 e 3."));
    return std::nullopt;
}

Recusa horarioRecebimento(const TRegistro& c, const TContextoCliente& ctx, TVerificacaoCliente& v)
{
    if (!ctx.ObrigaHorarioRecebimento || !nulo(c, "HORARIO_RECEBIMENTO"))
        return std::nullopt;
    v.Foco = TCampoVerificado::HorarioRecebimento;
    return erro(QStringLiteral("Atenção! Informe o campo Horário Recebimento na aba Preferências."));
}

// The layout is needed only while the e-mail switch is on, and a layout of 0 counts as missing.
Recusa arquivoExpedicao(const TRegistro& c)
{
    if (numero(c, "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL") == 1 && vazio(c, "ID_LAYOUT_ARQUIVO_EXP_REC"))
        return informacao(QStringLiteral("Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é "
                                         "necessário informar o Layout! Por favor, verifique os campos na aba Preferências!"));
    return std::nullopt;
}

// Leaves at most one kind of fixed due day in the row. With the switch off, both lists and the
// kind are cleared. With it on, "M" requires days of the month, and any other kind, blank
// included, requires days of the week.
Recusa diasFixos(TRegistro& c)
{
    if (numero(c, "UTILIZA_DIAS_FIXOS_VENCIMENTO") != 1) {
        for (const char* coluna : {"DIAS_VENCIMENTO_PERMITIDOS", "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS"})
            define(c, coluna, QVariant());
        return std::nullopt;
    }
    const bool doMes = texto(c, "TIPO_DIAS_PERMITIDOS") == u"M";
    const char* exigido = doMes ? "DIAS_VENCIMENTO_PERMITIDOS" : "DIAS_SEMANA_PERMITIDOS";
    if (nulo(c, exigido))
        return informacao(doMes ? QStringLiteral("É Necessário informar os dias de vencimento!")
                                : QStringLiteral("É Necessário informar os dias da semana para o vencimento!"));
    // Only the month list has its content checked here; the helper returns the message to show, or
    // nothing when the list is accepted.
    if (doMes)
        if (const std::optional<QString> invalido = DiaDoMesInvalido(texto(c, "DIAS_VENCIMENTO_PERMITIDOS")))
            return informacao(*invalido);
    // The list of the other kind is dropped only after the chosen one passes, so a refusal leaves
    // both as the user typed them. For "M", DIAS_SEMANA_PERMITIDOS is the one cleared.
    define(c, doMes ? "DIAS_SEMANA_PERMITIDOS" : "DIAS_VENCIMENTO_PERMITIDOS", QVariant());
    return std::nullopt;
}

}  // namespace

// The steps share the row and the result v. Warnings gather in v.Avisos without stopping anything,
// and they are returned even when a later step refuses, so a caller must look at both.
TVerificacaoCliente VerificaCliente(TRegistro& c, const TContextoCliente& ctx)
{
    TVerificacaoCliente v;
    // The order matters to the user, who sees only the first refusal, and to the steps that read
    // what an earlier one wrote. Steps that can't refuse return an empty Recusa to fit the same
    // signature. The lambdas capture by reference and are used only within this call.
    const std::function<Recusa()> passos[] = {
        [&] { return regiao(c, ctx); },
        [&] { tipoCliente(c); return Recusa(); },
        [&] { return itensNota(c, ctx); },
        [&] { return situacao(c); },
        [&] { cidades(c); return Recusa(); },
        [&] { return tipoCadastro(c, ctx, v); },
        [&] { return tipoCadastroObrigatorio(c, ctx); },
        [&] { setorEntrega(c); return Recusa(); },
        [&] { return janelaEntrega(c); },
        [&] { return contaContabil(c, ctx, v); },
        [&] { tabelaPreco(c, ctx); return Recusa(); },
        [&] { return pontoDeVenda(c, ctx); },
        [&] { return dadosComerciais(c, ctx); },
        [&] { return frete(c); },
        [&] { return horarioRecebimento(c, ctx, v); },
        [&] { return arquivoExpedicao(c); },
        [&] { return diasFixos(c); },
    };
    // Returning at once keeps the focus set by the refusing step and spares the queries of the
    // remaining ones.
    for (const auto& passo : passos) {
        v.Recusa = passo();
        if (v.Recusa)
            return v;
    }
    // A focus has meaning only beside a refusal, so a successful check returns none.
    v.Foco = TCampoVerificado::Nenhum;
    return v;
}

}  // namespace zelva
