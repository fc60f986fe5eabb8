/*
 * Builds the select, insert and update texts for two kinds of row in one table, the employee and
 * the outsourced worker, out of shared lists of columns, tables and joins. The helpers that write
 * go through the same function to turn a column into its bind, so a column follows one rule in
 * each statement. The rights columns come from PadroesPermissao() and are merged in while the text
 * is built. Each public function builds its text on the first call, keeps it in a static and hands
 * out a pointer to it.
 */
#include "entities/roles/FuncionarioSql.h"

#include <QStringList>

#include "entities/roles/FuncionarioPermissoes.h"

namespace zelva {

namespace {

// clang-format off
// The record's columns the form writes, as the query names them.
const char* const kColunas[] = {
    "ID_ENTIDADE", "CODIGO_FUNCIONARIO", "CODIGO_EMPRESA", "TIPO", "CODIGO_RE", "NOME", "SITUACAO", "USERNAME",
    "CODIGO_OBJETO_CUSTO", "CONTA_CONTABIL", "REFERENCIA_NUMERICA", "CODIGO_FUNCAO", "SEXO", "LOCAL_NASCIMENTO",
    "UF_NASCIMENTO", "NOME_PAI", "NOME_MAE", "NOME_CONJUGE", "CASADO_BRASILEIRO", "NATURALIZADO", "DATA_CHEGADA",
    "ID_NACIONALIDADE", "ID_NACIONALIDADE_PAI", "ID_NACIONALIDADE_MAE", "ID_COR_RACA", "ID_ESTADO_CIVIL",
    "GRUPO_SANGUINEO", "DEFICIENTE_FISICO", "TIPO_DEFICIENCIA", "NUMERO_CARTEIRA_TRABALHO", "SERIE_CARTEIRA_TRABALHO",
    "DATA_EMISSAO_CARTEIRA", "UF_EMISSAO_CARTEIRA", "ORGAO_EMISSOR_RG", "DATA_EMISSAO_RG", "UF_EMISSAO_RG",
    "TITULO_ELEITOR", "ZONA_TITULO_ELEITOR", "SECAO_TITULO_ELEITOR", "NUMERO_CARTEIRA_RESERVISTA",
    "CATEGORIA_RESERVISTA", "NUMERO_PIS", "CNH", "DATA_VALIDADE_CNH", "ID_SEGURADORA", "CODIGO_SEGURO",
    "DATA_VIGENCIA_SEGURO", "ID_TIPO_FOLHA", "ID_SINDICATO", "ID_TIPO_FUNCIONARIO", "ID_CARGO", "ID_HORARIO_TRABALHO",
    "ID_GRAU_INSTRUCAO", "ID_TIPO_PAGAMENTO", "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_BANCARIA",
    "DIGITO_CONTA_BANCARIA", "TIPO_CONTA", "ID_VINCULO_EMPREGATICIO", "ID_JORNADA_TRABALHO", "ID_FPAS",
    "ID_OCORRENCIA_SEFIP", "ID_CATEGORIA_TRABALHADOR", "ID_PLANO_SAUDE", "CODIGO_BANCO_FGTS", "CODIGO_AGENCIA_FGTS",
    "DIGITO_AGENCIA_FGTS", "CONTA_FGTS", "DIGITO_CONTA_FGTS", "ID_CAGED_ADMISSAO", "ID_CAGED_DEMISSAO",
    "ID_CAUSA_DEMISSAO", "ID_TIPO_AVISO", "DATA_ADMISSAO", "DATA_DEMISSAO", "DATA_AVISO_PREVIO",
    "DATA_INICIO_EXPERIENCIA", "DATA_FINAL_EXPERIENCIA", "DIAS_PRIMEIRO_PERIODO", "DIAS_PRORROGACAO",
    "DATA_INICIO_PRORROGACAO", "DATA_FINAL_PRORROGACAO", "SALARIO_CONTRATUAL", "ESTAGIARIO", "APRENDIZ",
    "CONTRIBUICAO_SINDICAL_ADMISSAO", "DATA_ULTIMO_EXAME", "PERIODICIDADE_EXAME", "NUMERO_REGISTRO",
    "NUMERO_CHAPEIRA", "NUMERO_CARTAO", "NUMERO_FOLHA", "POSSUI_ADICIONAL_PERICULOSIDAD",
    "POSSUI_ADICIONAL_INSALUBRIDADE", "PERCENTUAL_INSALUBRIDADE", "CONTRIBUI_PREVIDENCIA", "CONTRIBUI_MENSALIDADE",
    "CONTRIBUI_CONFEDERATIVA", "CONTRIBUI_SINDICAL", "UTILIZA_VALE_TRANSPORTE", "UTILIZA_VALE_REFEICAO",
    "RECEBE_CESTA_BASICA", "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA", "RECEBE_GRATIFICACAO_FUNCAO",
    "CARTAO_PONTO_AUTOMATICO", "CUSTO_HORA_NORMAL", "CUSTO_HORA_EXTRA", "CUSTO_HORA_TERCEIRO"};
// Written by the insert alone, as they stand in the record.
const char* const kSoNaInclusao[] = {"TIPO_FUNCIONARIO", "CODIGO_ESTABELECIMENTO", "CODIGO_SECAO", "GERENTE_VENDAS",
                                     "APONTAMENTO_BIS", "MOTIVO_DEMISSAO", "SALARIO"};
// The look-ups both records read beside the employee row.
const char* const kColunasLidas[] = {
    "NA.CODIGO_NACIONALIDADE", "NA.DESCRICAO DESCRICAO_NACIONALIDADE", "NP.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_PAI",
    "NP.DESCRICAO DESCRICAO_NACIONALIDADE_PAI", "NM.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_MAE",
    "NM.DESCRICAO DESCRICAO_NACIONALIDADE_MAE", "CR.CODIGO_COR_RACA", "CR.DESCRICAO DESCRICAO_COR_RACA",
    "EC.CODIGO_ESTADO_CIVIL", "EC.DESCRICAO DESCRICAO_ESTADO_CIVIL", "TF.DESCRICAO DESCRICAO_TIPO_FOLHA",
    "SI.NOME NOME_SINDICATO", "TFU.DESCRICAO DESCRICAO_TIPO_FUNCIONARIO", "CA.DESCRICAO DESCRICAO_CARGO",
    "CA.NUMERO_CBO", "HT.DESCRICAO DESCRICAO_HORARIO_TRABALHO", "GI.CODIGO_GRAU_INSTRUCAO",
    "GI.DESCRICAO DESCRICAO_GRAU_INSTRUCAO", "TP.DESCRICAO DESCRICAO_TIPO_PAGAMENTO", "B.NOME NOME_BANCO",
    "VE.CODIGO_VINCULO_EMPREGATICIO", "VE.DESCRICAO DESCRICAO_VINCULO_EMPREGATICIO",
    "JT.DESCRICAO DESCRICAO_JORNADA_TRABALHO", "FP.CODIGO_FPAS", "FP.DESCRICAO DESCRICAO_FPAS",
    "FP.PERCENTUAL PERCENTUAL_FPAS", "OS.CODIGO_OCORRENCIA_SEFIP", "OS.DESCRICAO DESCRICAO_OCORRENCIA_SEFIP",
    "CT.DESCRICAO DESCRICAO_CATEGORIA", "PS.DESCRICAO DESCRICAO_PLANO_SAUDE", "CGA.DESCRICAO DESCRICAO_CAGEDA",
    "CGD.CODIGO_CAGED || ' - ' || CGD.DESCRICAO DESCRICAO_CAGEDD", "CD.CODIGO || ' - ' || CD.DESCRICAO CAUSA_DEMISSAO",
    "F.ID_TIPO_AVISO || ' - ' || TA.DESCRICAO DESCRICAO_TIPO_AVISO", "BF.NOME NOME_BANCO_FGTS",
    "NVL(F.CANCELAR_ORDEM_COMPRA_GADO, 0) CANCELAR_OC_GADO", "SE.NOME NOME_SEGURADORA", "E.CEP", "E.ENDERECO",
    "E.NUMERO", "E.BAIRRO", "E.CIDADE", "E.E_MAIL", "E.FONE", "E.UF", "E.RG_INSCRICAO", "E.CPF_CNPJ",
    "E.DATA_NASCIMENTO NASCIMENTO_ENTIDADE"};
// The aliases tie this list to the columns above and the joins below. Apart from EM and FU, whose
// conditions are in seleciona, each table here has its condition in kJuncoesLidas; one added
// without it would multiply the rows. NATIONALIDADE, CAGED and BANCO appear more than once because
// a record points to them in several roles.
const char* const kTabelasLidas[] = {
    "ZELVA_FIS.EMPRESA EM", "ZELVA_RH.FUNCAO FU", "ZELVA_RH.NACIONALIDADE NA", "ZELVA_RH.NACIONALIDADE NP",
    "ZELVA_RH.NACIONALIDADE NM", "ZELVA_RH.COR_RACA CR", "ZELVA_RH.ESTADO_CIVIL EC", "ZELVA_RH.TIPO_FOLHA TF",
    "ZELVA_RH.SINDICATO SI", "ZELVA_RH.TIPO_FUNCIONARIO TFU", "ZELVA_RH.CARGO CA", "ZELVA_RH.HORARIO_TRABALHO HT",
    "ZELVA_RH.GRAU_INSTRUCAO GI", "ZELVA_RH.TIPO_PAGAMENTO TP", "ZELVA_FIN.BANCO B", "ZELVA_RH.VINCULO_EMPREGATICIO VE",
    "ZELVA_RH.JORNADA_TRABALHO JT", "ZELVA_RH.FPAS FP", "ZELVA_RH.OCORRENCIA_SEFIP OS",
    "ZELVA_RH.CATEGORIA_TRABALHADOR CT", "ZELVA_RH.PLANO_SAUDE PS", "ZELVA_RH.CAGED CGA", "ZELVA_RH.CAGED CGD",
    "ZELVA_RH.CAUSA_DEMISSAO CD", "ZELVA_RH.TIPO_AVISO TA", "ZELVA_FIN.BANCO BF", "ZELVA_FIS.SEGURADORA SE",
    "ZELVA_VEN.ENTIDADE E"};
// The (+) marks Oracle's outer join: a record whose code is empty or matches nothing is still
// read, with null look-up columns. An employee with no ID_SINDICATO, for instance, comes back with
// a null NOME_SINDICATO instead of disappearing.
const char* const kJuncoesLidas[] = {
    "NA.ID_NACIONALIDADE (+) = F.ID_NACIONALIDADE", "NP.ID_NACIONALIDADE (+) = F.ID_NACIONALIDADE_PAI",
    "NM.ID_NACIONALIDADE (+) = F.ID_NACIONALIDADE_MAE", "CR.ID_COR_RACA (+) = F.ID_COR_RACA",
    "EC.ID_ESTADO_CIVIL (+) = F.ID_ESTADO_CIVIL", "TF.ID_TIPO_FOLHA (+) = F.ID_TIPO_FOLHA",
    "SI.ID_SINDICATO (+) = F.ID_SINDICATO", "TFU.ID_TIPO_FUNCIONARIO (+) = F.ID_TIPO_FUNCIONARIO",
    "CA.ID_CARGO (+) = F.ID_CARGO", "HT.ID_HORARIO_TRABALHO (+) = F.ID_HORARIO_TRABALHO",
    "GI.ID_GRAU_INSTRUCAO (+) = F.ID_GRAU_INSTRUCAO", "TP.ID_TIPO_PAGAMENTO (+) = F.ID_TIPO_PAGAMENTO",
    "B.CODIGO_BANCO (+) = F.CODIGO_BANCO", "VE.ID_VINCULO_EMPREGATICIO (+) = F.ID_VINCULO_EMPREGATICIO",
    "JT.ID_JORNADA_TRABALHO (+) = F.ID_JORNADA_TRABALHO", "FP.ID_FPAS (+) = F.ID_FPAS",
    "OS.ID_OCORRENCIA_SEFIP (+) = F.ID_OCORRENCIA_SEFIP", "CT.ID_CATEGORIA_TRABALHADOR (+) = F.ID_CATEGORIA_TRABALHADOR",
    "PS.ID_PLANO_SAUDE (+) = F.ID_PLANO_SAUDE", "CGA.ID_CAGED (+) = F.ID_CAGED_ADMISSAO",
    "CGD.ID_CAGED (+) = F.ID_CAGED_DEMISSAO", "CD.ID_CAUSA_DEMISSAO (+) = F.ID_CAUSA_DEMISSAO",
    "TA.ID_TIPO_AVISO (+) = F.ID_TIPO_AVISO", "BF.CODIGO_BANCO (+) = F.CODIGO_BANCO_FGTS",
    "SE.ID_SEGURADORA (+) = F.ID_SEGURADORA", "E.ID_ENTIDADE (+) = F.ID_ENTIDADE"};
// The employee's columns the outsourced worker's statements leave alone.
const char* const kForaDoTerceiro[] = {
    "CODIGO_RE", "USERNAME", "CODIGO_OBJETO_CUSTO", "CONTA_CONTABIL", "ID_TIPO_FOLHA", "ID_SINDICATO",
    "ID_TIPO_FUNCIONARIO", "ID_CARGO", "ID_HORARIO_TRABALHO", "ID_JORNADA_TRABALHO", "ID_PLANO_SAUDE",
    "ID_CAGED_ADMISSAO", "DATA_ADMISSAO", "DATA_DEMISSAO", "DATA_AVISO_PREVIO", "DATA_INICIO_EXPERIENCIA",
    "DATA_FINAL_EXPERIENCIA", "DIAS_PRIMEIRO_PERIODO", "DIAS_PRORROGACAO", "DATA_INICIO_PRORROGACAO",
    "DATA_FINAL_PRORROGACAO", "SALARIO_CONTRATUAL", "ESTAGIARIO", "APRENDIZ", "CONTRIBUICAO_SINDICAL_ADMISSAO",
    "DATA_ULTIMO_EXAME", "PERIODICIDADE_EXAME", "NUMERO_REGISTRO", "NUMERO_CHAPEIRA", "NUMERO_CARTAO", "NUMERO_FOLHA",
    "POSSUI_ADICIONAL_PERICULOSIDAD", "POSSUI_ADICIONAL_INSALUBRIDADE", "PERCENTUAL_INSALUBRIDADE",
    "CONTRIBUI_PREVIDENCIA", "CONTRIBUI_MENSALIDADE", "CONTRIBUI_CONFEDERATIVA", "UTILIZA_VALE_TRANSPORTE",
    "UTILIZA_VALE_REFEICAO", "RECEBE_CESTA_BASICA", "RECEBE_GRATIFICACAO_FUNCAO", "CARTAO_PONTO_AUTOMATICO",
    "CUSTO_HORA_NORMAL", "CUSTO_HORA_EXTRA", "CUSTO_HORA_TERCEIRO"};
// Rights a new worker row takes from the table's defaults.
const char* const kDireitosPadraoDoBanco[] = {
    "PERMITE_DESFAZER_FRETE_GADO", "PERMITE_IMPRESSAO_2_VIA", "PERMITE_AJUSTE_TOLERANCIA", "PERMITE_MONTAR_PALLET_MISTO",
    "PERMITE_DIGIT_MANUAL_CRACHA", "PERMITE_ENDERECAMENTO_MANUAL", "PERMITE_LIBERAR_CARGA_EXP",
    "PERMITE_ALTERAR_KM_NEGOCIADO", "PERMITE_ENCER_LOTE_ACOMP_ABATE", "PERMITE_DESATIVAR_PISTOLA_AUT",
    "PERMITE_PREC_FORA_FX_LIBERACAO", "PERMITE_LIBERAR_PRECO_VENDA", "PERMITE_BLOQUEAR_ENTIDADE",
    "PERMITE_DESBLOQUEAR_ENTIDADE", "PERMITE_REABRIR_PEDIDO", "PERMITE_GERAR_ROM_TELA_PEDIDO",
    "PERMITE_ALTERAR_ROM_INTEGRADO", "PERMITE_DESATIVAR_COTA", "PERMITE_ALTERAR_DADOS_SEGURO",
    "PERM_AJUSTAR_LIMITE_CONGELADO", "PERMITE_REORGANIZAR_SEQ_ABATE", "PERMITE_PESAGEM_FETO_MANUAL",
    "CODBAR_MANUAL_EXPEDICAO", "CODBAR_MANUAL_DEV_FISICA", "LIBERAR_REQUISICAO_BLOQUEADA"};
// clang-format on

// What a column is written from: the birth date is the entity's, and a
// mode of releasing blocks no one chose is 'N', not granted.
QString valor(const QString& coluna)
{
    // The select reads the entity's birth date under the name NASCIMENTO_ENTIDADE, and binding
    // that name copies it into the employee row on each write.
    if (coluna == u"DATA_NASCIMENTO")
        return QStringLiteral(":NASCIMENTO_ENTIDADE");
    // Only a null becomes 'N'; a chosen mode is written as it is. The same 'N' is what the form's
    // click rule replaces with 'C' when the release box is ticked.
    if (coluna == u"LIBERACAO_MODO")
        return QStringLiteral("NVL(:LIBERACAO_MODO, 'N')");
    // The bind has the column's own name, so the record must offer a field or parameter of that
    // name for each column written.
    return u':' + coluna;
}

// The columns that the employee's insert and update share, in a fixed order: the form's own, the
// birth date, then the rights. A column added to kColunas reaches both statements, and the
// worker's too unless kForaDoTerceiro names it.
QStringList colunasGravadas()
{
    QStringList colunas;
    for (const char* c : kColunas)
        colunas << QString::fromLatin1(c);
    colunas << QStringLiteral("DATA_NASCIMENTO");
    for (const PadraoPermissao& p : PadroesPermissao())
        colunas << p.coluna;
    return colunas;
}

// Builds the employee's insert from two lists that run side by side, where the value at each
// position belongs to the column at the same position. Each step below has to add to both.
QByteArray insere()
{
    QStringList colunas = colunasGravadas();
    QStringList valores;
    for (const QString& c : colunas)
        valores << valor(c);
    // These columns are bound directly, without valor(), and are missing from the update, so a
    // later save leaves them alone.
    for (const char* c : kSoNaInclusao) {
        colunas << QString::fromLatin1(c);
        valores << u':' + QString::fromLatin1(c);
    }
    // Written as a literal 0 and not bound, so a new row starts with 0 whatever the record holds.
    colunas << QStringLiteral("ALTERAR_FINANCEIRO_MATRICULA");
    valores << QStringLiteral("0");
    return (QStringLiteral("INSERT /*PRG #4375*/ INTO ZELVA_RH.FUNCIONARIO (") + colunas.join(QStringLiteral(", "))
            + QStringLiteral(")\nVALUES (") + valores.join(QStringLiteral(", ")) + u')')
        .toUtf8();
}

// Builds the update from the same columns as the insert, without those written only once. Each
// column is assigned on every save, including the ones the user did not change.
QByteArray altera()
{
    QStringList atribuicoes;
    for (const QString& c : colunasGravadas())
        atribuicoes << c + QStringLiteral(" = ") + valor(c);
    // CODIGO_FUNCIONARIO is itself among the columns assigned, so the row is found by the value it
    // had before the edit, in the OLD_ parameter.
    return (QStringLiteral("UPDATE /*PRG #4375*/ ZELVA_RH.FUNCIONARIO\n   SET ")
            + atribuicoes.join(QStringLiteral(", "))
            + QStringLiteral("\n WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"))
        .toUtf8();
}

// The record's query: the employee's reads its ledger account and cost
// object; the outsourced worker's has neither, tells its blocking state
// and is read only while the entity's role register holds the role (code
// 10).
QByteArray seleciona(bool terceiro)
{
    // Columns, tables and conditions grow in three lists and are joined only at the end, so a
    // table and its condition can be added together. F.* gives the record's columns their plain
    // names, and look-up columns that would clash, such as DESCRICAO, get an alias.
    QStringList colunas{QStringLiteral("F.*")};
    QStringList tabelas{QStringLiteral("ZELVA_RH.FUNCIONARIO F")};
    QStringList condicoes;
    // Both tables come with their outer joins in the same branch; the cost object's description is
    // added further down under the same test and relies on the OC alias from here.
    if (!terceiro) {
        colunas << QStringLiteral("CC.CONTA NUMERO_CONTA") << QStringLiteral("CC.DESCRICAO DESCRICAO_CONTA");
        tabelas << QStringLiteral("ZELVA_FIS.CONTA_CONTABIL CC") << QStringLiteral("ZELVA_GER.OBJETO_CUSTO OC");
        condicoes << QStringLiteral("CC.CODIGO_CONTA_CONTABIL (+) = F.CONTA_CONTABIL")
                  << QStringLiteral("OC.CODIGO_OBJETO_CUSTO (+) = F.CODIGO_OBJETO_CUSTO");
    }
    colunas << QStringLiteral("EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA")
            << QStringLiteral("FU.DESCRICAO DESCRICAO_FUNCAO");
    // Only 'D' reads as unblocked; a null or any other state is shown as "Bloqueado".
    if (!terceiro)
        colunas << QStringLiteral("OC.DESCRICAO DESCRICAO_OBJETO_CUSTO");
    else
        colunas << QStringLiteral("DECODE(F.SITUACAO_BLOQUEIO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_BLOQUEIO");
    // The look-ups joined with ' - ' are never null in Oracle, where a null in a concatenation
    // counts as empty text: with no row found on either side they read just ' - '.
    for (const char* c : kColunasLidas)
        colunas << QString::fromLatin1(c);
    for (const char* t : kTabelasLidas)
        tabelas << QString::fromLatin1(t);
    // The company's join has no (+), so a record is read only if its company exists, while a
    // missing function merely leaves its description null.
    condicoes << QStringLiteral("EM.CODIGO_EMPRESA = F.CODIGO_EMPRESA")
              << QStringLiteral("FU.CODIGO_FUNCAO (+) = F.CODIGO_FUNCAO");
    for (const char* c : kJuncoesLidas)
        condicoes << QString::fromLatin1(c);
    // These joins are plain ones on purpose of the filter: an entity without a relationship of
    // type 10 gives no row at all, even if the worker's record exists.
    if (terceiro) {
        tabelas << QStringLiteral("ZELVA_VEN.RELACIONAMENTO_ENTIDADE RE")
                << QStringLiteral("ZELVA_VEN.TIPO_ENTIDADE TE");
        condicoes << QStringLiteral("RE.ID_ENTIDADE = F.ID_ENTIDADE")
                  << QStringLiteral("TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE")
                  << QStringLiteral("TE.CODIGO_TIPO_ENTIDADE = 10");
    }
    // A 0 in either parameter switches its filter off: registration 0 with company 3 reads the
    // entity's records at company 3 whatever their number, and 0 in both reads them all. Null is
    // not a wildcard, since a comparison with null is never true. The type then separates
    // employees ('PR') from outsourced workers ('TR').
    condicoes << QStringLiteral("F.ID_ENTIDADE = :ID_ENTIDADE")
              << QStringLiteral("(F.CODIGO_RE = :CODIGO_RE OR :CODIGO_RE = 0)")
              << QStringLiteral("(F.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)")
              << (terceiro ? QStringLiteral("F.TIPO = 'TR'") : QStringLiteral("F.TIPO = 'PR'"));
    // The first row is the one a form shows on opening: records without a dismissal come first,
    // then the latest dismissal, then older ones. The code settles ties, so the order stays the
    // same between reads.
    return (QStringLiteral("SELECT /*PRG #4375*/ ") + colunas.join(QStringLiteral(",\n       "))
            + QStringLiteral("\n  FROM ") + tabelas.join(QStringLiteral(",\n       ")) + QStringLiteral("\n WHERE ")
            + condicoes.join(QStringLiteral("\n   AND "))
            + QStringLiteral("\n ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST, F.CODIGO_FUNCIONARIO"))
        .toUtf8();
}

// The worker keeps no user, cost object, ledger account, admission,
// payroll calculation or hourly cost, and this form grants no right: the
// rights row's flags are the employee form's to change.
bool colunaDoTerceiro(const QString& coluna)
{
    // The name has to match exactly, in upper case as in the lists. A column not named in
    // kForaDoTerceiro counts as the worker's, so a new one in kColunas is written for workers by
    // default.
    for (const char* c : kForaDoTerceiro)
        if (coluna == QLatin1String(c))
            return false;
    return true;
}

// What the worker's insert and update have in common: the form's columns less the excluded ones,
// and the birth date. The rights are left out here and added by the insert alone.
QStringList colunasDoTerceiro()
{
    QStringList colunas;
    for (const char* c : kColunas)
        if (colunaDoTerceiro(QString::fromLatin1(c)))
            colunas << QString::fromLatin1(c);
    colunas << QStringLiteral("DATA_NASCIMENTO");
    return colunas;
}

// Has the same shape as the employee's update but assigns neither the registration number nor a
// right, so saving a worker keeps what those columns hold.
QByteArray alteraTerceiro()
{
    QStringList atribuicoes;
    for (const QString& c : colunasDoTerceiro())
        atribuicoes << c + QStringLiteral(" = ") + valor(c);
    return (QStringLiteral("UPDATE /*PRG #4375*/ ZELVA_RH.FUNCIONARIO\n   SET ")
            + atribuicoes.join(QStringLiteral(", "))
            + QStringLiteral("\n WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"))
        .toUtf8();
}

// The insert writes the registration number too, so the new row is read
// back by the number, and the rights a new row starts with, but for those
// the database's defaults give.
QByteArray insereTerceiro()
{
    // Starts from the update's columns and adjusts them, so a column shared by both statements is
    // kept in one place.
    QStringList colunas = colunasDoTerceiro();
    // The cause of dismissal is left out of a new row only; the update still writes it.
    colunas.removeAll(QStringLiteral("ID_CAUSA_DEMISSAO"));
    colunas << QStringLiteral("CODIGO_RE");
    // SALARIO is the one insert-only column of the employee that a worker's row does not receive.
    for (const char* c : kSoNaInclusao)
        if (QLatin1String(c) != u"SALARIO")
            colunas << QString::fromLatin1(c);
    // Adds the starting rights. One listed in kDireitosPadraoDoBanco is left out of the statement
    // altogether, because a column default applies only when the insert does not name the column;
    // binding a null would store the null.
    for (const PadraoPermissao& p : PadroesPermissao()) {
        bool padraoDoBanco = false;
        for (const char* c : kDireitosPadraoDoBanco)
            padraoDoBanco = padraoDoBanco || p.coluna == QLatin1String(c);
        // The second test keeps a column from being named twice, which Oracle refuses in an
        // insert.
        if (!padraoDoBanco && !colunas.contains(p.coluna))
            colunas << p.coluna;
    }
    // The values are made in one pass once the column list is complete, so both lists have the
    // same length and order.
    QStringList valores;
    for (const QString& c : colunas)
        valores << valor(c);
    // Added after that pass on purpose of the literal: had the column been in the list before, it
    // would have received a bind in place of the 0.
    colunas << QStringLiteral("ALTERAR_FINANCEIRO_MATRICULA");
    valores << QStringLiteral("0");
    return (QStringLiteral("INSERT /*PRG #4375*/ INTO ZELVA_RH.FUNCIONARIO (") + colunas.join(QStringLiteral(", "))
            + QStringLiteral(")\nVALUES (") + valores.join(QStringLiteral(", ")) + u')')
        .toUtf8();
}

}  // namespace

// The text is built on the first call and never changed, so the pointer stays good until the
// program ends, and the caller must not free it. C++ makes the first build of a local static
// happen once, even with several threads.
const char* SqlFuncionario()
{
    static const QByteArray sql = seleciona(false);
    return sql.constData();
}

// The worker's select, kept in a static of its own, apart from the employee's.
const char* SqlTerceiro()
{
    static const QByteArray sql = seleciona(true);
    return sql.constData();
}

// The rights known to PadroesPermissao() on the first call are fixed into the text; a later change
// to them would not reach it.
const char* SqlInsereFuncionario()
{
    static const QByteArray sql = insere();
    return sql.constData();
}

const char* SqlAlteraFuncionario()
{
    static const QByteArray sql = altera();
    return sql.constData();
}

// Pairs with SqlTerceiro: the insert writes CODIGO_RE so that the new row can be read back by that
// number.
const char* SqlInsereTerceiro()
{
    static const QByteArray sql = insereTerceiro();
    return sql.constData();
}

// Expects the OLD_CODIGO_FUNCIONARIO parameter, as the employee's update does.
const char* SqlAlteraTerceiro()
{
    static const QByteArray sql = alteraTerceiro();
    return sql.constData();
}

}  // namespace zelva
