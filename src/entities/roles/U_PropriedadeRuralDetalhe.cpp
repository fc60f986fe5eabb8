/*
 * Runs the detail form of one rural property: its data sheet, its distances per company, its
 * documents, its blocking history and its geo-monitoring requests. The SQL texts and one large
 * declaration of datasets, controls and handlers come first, and the constructor has a form
 * builder tie them to the members. The opener's list sits in MainTable and gives the key; the form
 * edits its own row in Q_PropriedadeRural, which gravaPropriedade writes during the list's save.
 * Distances, documents and requests do not wait for that save. FormShow must run before the
 * handlers, since it opens the queries and sets the parameters they rely on.
 */
#include "entities/roles/U_PropriedadeRuralDetalhe.h"

#include <algorithm>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QByteArrayList>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "entities/registry/U_CEP.h"
#include "entities/registry/U_CepCadastro.h"
#include "entities/roles/PropriedadeRuralRegras.h"
#include "entities/roles/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "entities/roles/U_PropriedadeRuralDetalheDocumentos.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "integrations/geo/U_NicePlanetAPI.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// The stored columns of a property, but its key: what the detail writes.
const char* const kColunas[] = {"ID_ENTIDADE",
                                "INSCRICAO_PRODUTOR",
                                "DESCRICAO",
                                "CEP",
                                "ENDERECO",
                                "NUMERO",
                                "BAIRRO",
                                "TELEFONE",
                                "ROTEIRO",
                                "OBSERVACAO",
                                "ALIQUOTA_FUNRURAL",
                                "HABILITADO_UE",
                                "CNPJ_PROPRIEDADE",
                                "NUMERO_ADEPARA",
                                "CAEPF",
                                "NIRF",
                                "INCRA",
                                "AREA_PROPRIEDADE",
                                "TIPO_ESTABELECIMENTO",
                                "LATITUDE",
                                "LONGITUDE",
                                "MUNICIPIO_PROXIMO",
                                "ACESSO_PROPRIEDADE",
                                "CLASSIFICACAO_PRODUTOR",
                                "NUMERO_CAR",
                                "NUMERO_TITULO",
                                "NUMERO_INSCRICAO_FUNDEPEC",
                                "CCIR",
                                "NUMERO_MATRICULA",
                                "CURRAL_APARTACAO",
                                "EMBARCADOURO",
                                "CONCHOS",
                                "INSUMOS",
                                "SILOS",
                                "MAQUINAS_EQUIPAMENTO",
                                "DEJETOS",
                                "SUINOCULTURA",
                                "BRETE_CONTENTACAO",
                                "INSTALACAO_CONFINAMENTO",
                                "BALANCA",
                                "FARMACIA_VETERINARIA",
                                "FABRICA_RACAO",
                                "ESCRITORIO",
                                "COLETORES_LIXO",
                                "AVICULTURA",
                                "PECUARIA_CRIA",
                                "PECUARIA_RECRIA",
                                "PECUARIA_ENGORDA",
                                "PECUARIA_LEITE",
                                "CRIACAO_ALIMENTACAO",
                                "PASTAGEM",
                                "TIPOS_AGUADA",
                                "TIPOS_ROCADA",
                                "DESTINO_ANIMAL_MORTO",
                                "DESTINO_MORTO_OUTROS"};

// Strings the stored columns together, each behind the prefix, with the separator between them and
// none at the end: lista("P.", ", ") starts "P.ID_ENTIDADE, P.INSCRICAO_PRODUTOR, P.DESCRICAO".
// The SELECT and the INSERT are built on it, so a column added to kColunas reaches both, and the
// UPDATE loops over the same array.
QByteArray lista(const char* prefixo, const char* separador)
{
    QByteArrayList partes;
    for (const char* c : kColunas)
        partes << QByteArray(prefixo) + c;
    return partes.join(separador);
}

// The key is written by hand because kColunas leaves it out. PECUARISTA, TIPO_ENTIDADE,
// POSSUI_CNPJ, CIDADE and UF come from the joined tables and have no place in kColunas, so they
// are shown but not written back. The (+) outer joins keep the property's row when its owner, its
// CEP or the CEP's city is not found; plain joins would make such a property look missing, and
// abrePropriedade would then start inserting it.
const QByteArray& selecaoPropriedade()
{
    // Static because the form declaration keeps only the constData() pointer: the bytes have to
    // outlive this call. The same goes for the INSERT and UPDATE texts below.
    static const QByteArray sql =
        "SELECT /*PRG#3397*/ P.ID_PROPRIEDADE_RURAL, " + lista("P.", ", ")
        + ",\n       E.NOME PECUARISTA, E.TIPO_PESSOA TIPO_ENTIDADE, PE.POSSUI_CNPJ, CI.DESCRICAO CIDADE, CI.UF\n"
          "  FROM ZELVA_PEC.PROPRIEDADE_RURAL P, ZELVA_VEN.ENTIDADE E, ZELVA_PEC.PECUARISTA PE, ZELVA_FIN.CEP C,\n"
          "       ZELVA_FIN.CIDADE CI\n"
          " WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
          "   AND E.ID_ENTIDADE(+) = P.ID_ENTIDADE\n"
          "   AND PE.ID_ENTIDADE(+) = P.ID_ENTIDADE\n"
          "   AND C.CEP(+) = P.CEP\n"
          "   AND CI.ID_CIDADE(+) = C.CODIGO_CIDADE";
    return sql;
}

// Column list and bind list come from the same array in the same order, so the two cannot drift
// apart: "(ID_PROPRIEDADE_RURAL, ID_ENTIDADE, ..." is matched by "(:ID_PROPRIEDADE_RURAL,
// :ID_ENTIDADE, ...". The key goes first in both.
const QByteArray& inclusaoPropriedade()
{
    static const QByteArray sql = "INSERT /*PRG#3397*/ INTO ZELVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, "
                                  + lista("", ", ") + ")\nVALUES (:ID_PROPRIEDADE_RURAL, " + lista(":", ", ") + ")";
    return sql;
}

// Sets each stored column, changed or not, and finds the row through the OLD_ key parameter. The
// key itself is not in the SET list, so an update cannot give a property another code.
const QByteArray& alteracaoPropriedade()
{
    static const QByteArray sql = [] {
        QByteArrayList pares;
        // Each turn adds one assignment, the bind named after its column: "CEP = :CEP".
        for (const char* c : kColunas)
            pares << QByteArray(c) + " = :" + c;
        return "UPDATE /*PRG#3397*/ ZELVA_PEC.PROPRIEDADE_RURAL SET " + pares.join(", ")
               + "\n WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL";
    }();
    return sql;
}

// Column list shared by the two halves of the monitoring query, which as a UNION must agree in
// number, order and type of columns. The request's key has to stay first, since the query sorts by
// position 1. The two DECODE columns turn the status codes into words, for example 2 into
// 'Respondida'; they have no default, so a code outside 0 to 3 gives null.
const char* const kColunasMonitoramento =
    "M.ID_ORDEM_COMPRA_MONITORAMENTO, M.ID_ORDEM_COMPRA_GADO, M.ID_SOLICITACAO, M.DATA_SOLICITACAO,\n"
    "       M.USUARIO_SOLICITACAO, M.SITUACAO_SOLICITACAO,\n"
    "       DECODE(M.SITUACAO_SOLICITACAO, 0, 'Em Aberto', 1, 'Em Análise', 2, 'Respondida', 3, 'Dados Insuficientes')"
    " DESCRICAO_SOLICITACAO,\n"
    "       M.DATA_CONCLUSAO, M.ID_MONITORAMENTO, M.SITUACAO_MONITORAMENTO,\n"
    "       DECODE(M.SITUACAO_MONITORAMENTO, 0, 'Em Aberto', 1, 'Liberado', 2, 'Alerta', 3, 'Bloqueado')"
    " DESCRICAO_MONITORAMENTO,\n"
    "       M.MENSAGEM, M.BIOMA, M.LATITUDE, M.LONGITUDE, M.COORDENADAS_ALTERADAS, M.PARECER, M.TIPO_MONITORAMENTO,\n"
    "       M.DATA_MONITORAMENTO, M.ANOTACOES, M.STATUS, M.LATITUDE_DECIMAL, M.LONGITUDE_DECIMAL, M.ID_SMBA,\n"
    "       M.COMERCIALIZACAO, M.DATA_CADASTRO_PARTIDA, M.USUARIO_ALTERACAO_PERTIDA, M.BLOCKCHAINHASH,\n"
    "       M.ANALISE_CARTOGRAFICA_COMPL, M.ANALISE_CARTOGRAFICA_PARECER, M.LINK_PDF_RESULTADO, "
    "M.ID_PROPRIEDADE_RURAL\n";

// Gathers two kinds of request: those of a cattle purchase order placed on this property, and
// those with no purchase order that carry the property's key themselves. The first half joins on
// ID_ORDEM_COMPRA_GADO and so drops the nulls the second half asks for; no row can be in both, and
// UNION ALL needs no duplicate removal. The descending sort on the key puts the latest request
// first, which btnMonitoramentoClick and AtualizaHintMonitoramento count on when they call
// First().
const QByteArray& selecaoMonitoramento()
{
    static const QByteArray sql = QByteArray("SELECT /*PRG#3398*/ ") + kColunasMonitoramento
                                   + "  FROM ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO M, ZELVA_PEC.ORDEM_COMPRA_GADO O\n"
                                     " WHERE O.ID_ORDEM_COMPRA_GADO = M.ID_ORDEM_COMPRA_GADO\n"
                                     "   AND O.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
                                     "UNION ALL\n"
                                     "SELECT "
                                   + kColunasMonitoramento
                                   + "  FROM ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO M\n"
                                     " WHERE M.ID_ORDEM_COMPRA_GADO IS NULL\n"
                                     "   AND M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
                                     " ORDER BY 1 DESC";
    return sql;
}

// What a request keeps of the service's answer, column and field.
const char* const kResultado[][2] = {
    {"BIOMA", "bioma"},
    {"LATITUDE", "latitude"},
    {"LONGITUDE", "longitude"},
    {"COORDENADAS_ALTERADAS", "coordenadas_alteradas"},
    {"PARECER", "parecer"},
    {"TIPO_MONITORAMENTO", "tipo_monitoramento"},
    {"ANOTACOES", "anotacoes"},
    {"STATUS", "status"},
    {"LATITUDE_DECIMAL", "latitudeDecimal"},
    {"LONGITUDE_DECIMAL", "longitudeDecimal"},
    {"ID_SMBA", "id_smba"},
    {"COMERCIALIZACAO", "nao_teve_comercializacao"},
    {"USUARIO_ALTERACAO_PERTIDA", "user_alteracao_partida"},
    {"BLOCKCHAINHASH", "blockChainHash"},
    {"ANALISE_CARTOGRAFICA_COMPL", "analise_cartografica_complemento"},
    {"ANALISE_CARTOGRAFICA_PARECER", "analise_cartografica_parecer"},
    {"LINK_PDF_RESULTADO", "pdf"},
};

// Fetches a member of the answer by the name kResultado gives it. The comparison is exact, case
// included: "latitude" and "latitudeDecimal" are different entries. A name with no entry here
// yields a null string, which gravaTexto turns into a cleared column and not an error, so a new
// pair in kResultado needs its line in this table too.
QString campoResultado(const TMonitoramento& m, const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    // Pointers into m rather than copies: the table is rebuilt on each call, and only the string
    // that matches is copied, on return.
    const std::pair<const char*, const QString*> campos[] = {
        {"bioma", &m.bioma},
        {"latitude", &m.latitude},
        {"longitude", &m.longitude},
        {"coordenadas_alteradas", &m.coordenadas_alteradas},
        {"parecer", &m.parecer},
        {"tipo_monitoramento", &m.tipo_monitoramento},
        {"anotacoes", &m.anotacoes},
        {"status", &m.status},
        {"latitudeDecimal", &m.latitudeDecimal},
        {"longitudeDecimal", &m.longitudeDecimal},
        {"id_smba", &m.id_smba},
        {"nao_teve_comercializacao", &m.nao_teve_comercializacao},
        {"user_alteracao_partida", &m.user_alteracao_partida},
        {"blockChainHash", &m.blockChainHash},
        {"analise_cartografica_complemento", &m.analise_cartografica_complemento},
        {"analise_cartografica_parecer", &m.analise_cartografica_parecer},
        {"pdf", &m.pdf},
    };
    for (const auto& [chave, valor] : campos)
        if (n == QLatin1String(chave))
            return *valor;
    return QString();
}

// A moment the service did not send is an empty date.
void gravaData(TField& campo, TDateTime valor)
{
    if (valor == 0)
        campo.Clear();
    else
        campo.SetAsDateTime(valor);
}

// Null and empty text both clear the field. On a row that already exists this means a text missing
// from the new answer wipes the one stored before, so call it just for columns the answer is meant
// to replace.
void gravaTexto(TField& campo, const QString& valor)
{
    if (valor.isEmpty())
        campo.Clear();
    else
        campo.SetAsString(valor);
}

// The monitoring result of a request into its row.
void gravaResultado(TQuery& q, const TMonitoramento& m)
{
    // Walks the pairs and writes each text under its column: {"LINK_PDF_RESULTADO", "pdf"} puts
    // m.pdf into LINK_PDF_RESULTADO. The row must already be in edit or insert, and the caller
    // posts it.
    for (const auto& par : kResultado)
        gravaTexto(q.FieldByName(QLatin1String(par[0])), campoResultado(m, par[1]));
    // The two moments are not in kResultado because they are dates and not strings, so they go
    // through gravaData.
    gravaData(q.FieldByName(QStringLiteral("DATA_MONITORAMENTO")), m.data_monitoramento);
    gravaData(q.FieldByName(QStringLiteral("DATA_CADASTRO_PARTIDA")), m.data_cadastro_partida);
}

// Covers the request's own columns and leaves out DESCRICAO_SOLICITACAO and
// DESCRICAO_MONITORAMENTO, which the SELECT computes. What the form puts in those two lasts until
// the query is reopened. ID_PROPRIEDADE_RURAL is stored here, and for a request without a purchase
// order it is the sole link back to the property.
const char* const kMonitoramentoInsert =
    "INSERT /*PRG#3398*/ INTO ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, "
    "ID_ORDEM_COMPRA_GADO,\n"
    "       ID_SOLICITACAO, DATA_SOLICITACAO, USUARIO_SOLICITACAO, SITUACAO_SOLICITACAO, DATA_CONCLUSAO, "
    "ID_MONITORAMENTO,\n"
    "       SITUACAO_MONITORAMENTO, MENSAGEM, BIOMA, LATITUDE, LONGITUDE, COORDENADAS_ALTERADAS, PARECER,\n"
    "       TIPO_MONITORAMENTO, DATA_MONITORAMENTO, ANOTACOES, STATUS, LATITUDE_DECIMAL, LONGITUDE_DECIMAL, ID_SMBA,\n"
    "       COMERCIALIZACAO, DATA_CADASTRO_PARTIDA, USUARIO_ALTERACAO_PERTIDA, BLOCKCHAINHASH, "
    "ANALISE_CARTOGRAFICA_COMPL,\n"
    "       ANALISE_CARTOGRAFICA_PARECER, LINK_PDF_RESULTADO, ID_PROPRIEDADE_RURAL)\n"
    "VALUES (:ID_ORDEM_COMPRA_MONITORAMENTO, :ID_ORDEM_COMPRA_GADO, :ID_SOLICITACAO, :DATA_SOLICITACAO,\n"
    "        :USUARIO_SOLICITACAO, :SITUACAO_SOLICITACAO, :DATA_CONCLUSAO, :ID_MONITORAMENTO, "
    ":SITUACAO_MONITORAMENTO,\n"
    "        :MENSAGEM, :BIOMA, :LATITUDE, :LONGITUDE, :COORDENADAS_ALTERADAS, :PARECER, :TIPO_MONITORAMENTO,\n"
    "        :DATA_MONITORAMENTO, :ANOTACOES, :STATUS, :LATITUDE_DECIMAL, :LONGITUDE_DECIMAL, :ID_SMBA, "
    ":COMERCIALIZACAO,\n"
    "        :DATA_CADASTRO_PARTIDA, :USUARIO_ALTERACAO_PERTIDA, :BLOCKCHAINHASH, :ANALISE_CARTOGRAFICA_COMPL,\n"
    "        :ANALISE_CARTOGRAFICA_PARECER, :LINK_PDF_RESULTADO, :ID_PROPRIEDADE_RURAL)";

// Writes back the same columns as the INSERT except the key and ID_PROPRIEDADE_RURAL, so updating
// a request with an answer cannot move it to another property. Columns the form did not touch are
// rewritten with the values they were loaded with.
const char* const kMonitoramentoUpdate =
    "UPDATE /*PRG#3398*/ ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO SET ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,\n"
    "       ID_SOLICITACAO = :ID_SOLICITACAO, DATA_SOLICITACAO = :DATA_SOLICITACAO,\n"
    "       USUARIO_SOLICITACAO = :USUARIO_SOLICITACAO, SITUACAO_SOLICITACAO = :SITUACAO_SOLICITACAO,\n"
    "       DATA_CONCLUSAO = :DATA_CONCLUSAO, ID_MONITORAMENTO = :ID_MONITORAMENTO,\n"
    "       SITUACAO_MONITORAMENTO = :SITUACAO_MONITORAMENTO, MENSAGEM = :MENSAGEM, BIOMA = :BIOMA,\n"
    "       LATITUDE = :LATITUDE, LONGITUDE = :LONGITUDE, COORDENADAS_ALTERADAS = :COORDENADAS_ALTERADAS,\n"
    "       PARECER = :PARECER, TIPO_MONITORAMENTO = :TIPO_MONITORAMENTO, DATA_MONITORAMENTO = :DATA_MONITORAMENTO,\n"
    "       ANOTACOES = :ANOTACOES, STATUS = :STATUS, LATITUDE_DECIMAL = :LATITUDE_DECIMAL,\n"
    "       LONGITUDE_DECIMAL = :LONGITUDE_DECIMAL, ID_SMBA = :ID_SMBA, COMERCIALIZACAO = :COMERCIALIZACAO,\n"
    "       DATA_CADASTRO_PARTIDA = :DATA_CADASTRO_PARTIDA, USUARIO_ALTERACAO_PERTIDA = :USUARIO_ALTERACAO_PERTIDA,\n"
    "       BLOCKCHAINHASH = :BLOCKCHAINHASH, ANALISE_CARTOGRAFICA_COMPL = :ANALISE_CARTOGRAFICA_COMPL,\n"
    "       ANALISE_CARTOGRAFICA_PARECER = :ANALISE_CARTOGRAFICA_PARECER, LINK_PDF_RESULTADO = :LINK_PDF_RESULTADO\n"
    " WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO";

// clang-format off
forms::FormDeclaration declaracao()
{
    // The whole form as data. The names given here are the ones the constructor binds to members,
    // and parent, dataSource, grid and handler entries refer to each other by the same strings, so
    // a rename has to be made in each of those places. In a radio group, items and values pair up
    // by position: with "Cremação;Enterramento;Outros" and "C;E;O", the third answer stands for
    // "O". Datasets marked cachedUpdates hold their changes until ApplyUpdates is called.
    // Designated initializers must follow the order in which the struct declares its fields.
    return {
    .name = "F_PropriedadeRuralDetalhe",
    .caption = "Detalhes das Propriedades Rurais",
    .datasets = {
        {.name = "Q_Config", .sql = "SELECT /*PRG#3398*/ CODIGO_PAIS_EMPRESA, UTILIZA_WEBSERVICE_CEP, NOMENCLATURA_INSC_PRODUTOR\n"
                                    "  FROM ZELVA.CONFIG_ZELVA"},
        {.name = "Q_PropriedadeRural", .sql = selecaoPropriedade().constData(), .params = "ID_PROPRIEDADE_RURAL",
         .update = "UPD_PropriedadeRural", .insertSql = inclusaoPropriedade().constData(),
         .modifySql = alteracaoPropriedade().constData(),
         .deleteSql = "DELETE /*PRG#3397*/ FROM ZELVA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL",
         .cachedUpdates = true},
        {.name = "Q_Propriedade_Rural_Distancia",
         .sql = "SELECT /*PRG#3398*/ D.ID_PROPRIEDADE_RURAL_DISTANCIA, D.ID_PROPRIEDADE_RURAL, D.CODIGO_EMPRESA,\n"
                "       D.DISTANCIA_ASFALTO, D.DISTANCIA_TERRA, D.DISTANCIA_TERRA + D.DISTANCIA_ASFALTO DISTANCIA_TOTAL,\n"
                "       E.RAZAO_SOCIAL\n"
                "  FROM ZELVA_PEC.PROPRIEDADE_RURAL_DISTANCIA D, ZELVA_FIS.EMPRESA E\n"
                " WHERE D.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
                "   AND E.CODIGO_EMPRESA(+) = D.CODIGO_EMPRESA\n"
                " ORDER BY D.CODIGO_EMPRESA",
         .params = "ID_PROPRIEDADE_RURAL", .update = "UPD_Propriedade_Rural_Distancia",
         .insertSql = "INSERT /*PRG#3398*/ INTO ZELVA_PEC.PROPRIEDADE_RURAL_DISTANCIA (ID_PROPRIEDADE_RURAL_DISTANCIA,\n"
                      "       ID_PROPRIEDADE_RURAL, CODIGO_EMPRESA, DISTANCIA_ASFALTO, DISTANCIA_TERRA)\n"
                      "VALUES (:ID_PROPRIEDADE_RURAL_DISTANCIA, :ID_PROPRIEDADE_RURAL, :CODIGO_EMPRESA, :DISTANCIA_ASFALTO,\n"
                      "        :DISTANCIA_TERRA)",
         .modifySql = "UPDATE /*PRG#3398*/ ZELVA_PEC.PROPRIEDADE_RURAL_DISTANCIA SET CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
                      "       DISTANCIA_ASFALTO = :DISTANCIA_ASFALTO, DISTANCIA_TERRA = :DISTANCIA_TERRA\n"
                      " WHERE ID_PROPRIEDADE_RURAL_DISTANCIA = :OLD_ID_PROPRIEDADE_RURAL_DISTANCIA",
         .deleteSql = "DELETE /*PRG#3398*/ FROM ZELVA_PEC.PROPRIEDADE_RURAL_DISTANCIA\n"
                      " WHERE ID_PROPRIEDADE_RURAL_DISTANCIA = :OLD_ID_PROPRIEDADE_RURAL_DISTANCIA",
         .cachedUpdates = true},
        {.name = "Q_Documentos",
         .sql = "SELECT /*PRG#3398*/ D.ID_PROPRIEDADE_RURAL_DOCTOS, D.ID_PROPRIEDADE_RURAL, D.DESCRICAO, D.TIPO,\n"
                "       D.SUB_TIPO, D.NUMERO, D.DATA_VALIDADE, D.NOME_ARQUIVO, D.URL_RETORNO_NICEPLANET, D.ID_INTEGRACAO,\n"
                "       D.EXCLUIDO, T.CODIGO || ' - ' || T.DESCRICAO DESCRICAO_TIPO,\n"
                "       S.CODIGO || ' - ' || S.DESCRICAO DESCRICAO_SUBTIPO\n"
                "  FROM ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS D, ZELVA_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO T,\n"
                "       ZELVA_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO S\n"
                " WHERE D.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
                "   AND D.EXCLUIDO = 0\n"
                "   AND T.CODIGO(+) = D.TIPO\n"
                "   AND S.CODIGO(+) = D.SUB_TIPO\n"
                " ORDER BY D.ID_PROPRIEDADE_RURAL_DOCTOS",
         .params = "ID_PROPRIEDADE_RURAL", .update = "UPD_Documentos",
         .insertSql = "INSERT /*PRG#3398*/ INTO ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS (ID_PROPRIEDADE_RURAL_DOCTOS,\n"
                      "       ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO, NUMERO, DATA_VALIDADE,\n"
                      "       URL_RETORNO_NICEPLANET, ID_INTEGRACAO, EXCLUIDO)\n"
                      "VALUES (:ID_PROPRIEDADE_RURAL_DOCTOS, :ID_PROPRIEDADE_RURAL, :DESCRICAO, :TIPO, :SUB_TIPO, :NUMERO,\n"
                      "        :DATA_VALIDADE, :URL_RETORNO_NICEPLANET, :ID_INTEGRACAO, :EXCLUIDO)",
         .modifySql = "UPDATE /*PRG#3398*/ ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS SET DESCRICAO = :DESCRICAO, TIPO = :TIPO,\n"
                      "       SUB_TIPO = :SUB_TIPO, DATA_VALIDADE = :DATA_VALIDADE, NUMERO = :NUMERO, EXCLUIDO = :EXCLUIDO\n"
                      " WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :OLD_ID_PROPRIEDADE_RURAL_DOCTOS",
         .deleteSql = "DELETE /*PRG#3398*/ FROM ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS\n"
                      " WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :OLD_ID_PROPRIEDADE_RURAL_DOCTOS",
         .cachedUpdates = true},
        {.name = "Q_HistoricoBloqueio",
         .sql = "SELECT /*PRG#3398*/ H.DATA, H.MOTIVO, DECODE(H.TIPO, 'D', 'Desbloqueada', 'Bloqueada') DESCRICAO_TIPO,\n"
                "       H.USUARIO\n"
                "  FROM ZELVA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H\n"
                " WHERE H.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
                " ORDER BY H.DATA DESC, H.SEQUENCIAL_HISTORICO_BLOQUEIO DESC",
         .params = "ID_PROPRIEDADE_RURAL"},
        {.name = "Q_Monitoramento", .sql = selecaoMonitoramento().constData(), .params = "ID_PROPRIEDADE_RURAL",
         .update = "UPD_Monitoramento", .insertSql = kMonitoramentoInsert, .modifySql = kMonitoramentoUpdate,
         .deleteSql = "DELETE /*PRG#3398*/ FROM ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO\n"
                      " WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO",
         .cachedUpdates = true},
        {.name = "Q_Parametro_Compra",
         .sql = "SELECT /*PRG#3356*/ UTILIZA_INTEGRACAO_NICEPLANET, NICEPLANET_CODIGO_UNIDADE\n"
                "  FROM ZELVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPRESA"}},
    .dataSources = {{.name = "DS_PropriedadeRural", .dataset = "Q_PropriedadeRural"},
                    {.name = "DS_Propriedade_Rural_Distancia", .dataset = "Q_Propriedade_Rural_Distancia"},
                    {.name = "DS_Documentos", .dataset = "Q_Documentos"},
                    {.name = "DS_HistoricoBloqueio", .dataset = "Q_HistoricoBloqueio"},
                    {.name = "DS_Monitoramento", .dataset = "Q_Monitoramento"}},
    .controls = {
        {.kind = Kind::Text, .row = 0, .dataSource = "DS_PropriedadeRural", .field = "PECUARISTA", .caption = "Pecuarista"},
        {.name = "PageControl1", .kind = Kind::PageControl, .row = 1},

        {.name = "tsGeral", .kind = Kind::Page, .parent = "PageControl1", .caption = "Geral", .grid = true},
        {.name = "edtDescricao", .parent = "tsGeral", .row = 0, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "DESCRICAO", .caption = "Nome", .maxLength = 100, .columnSpan = 3},
        {.name = "lblInscricaoProdutor", .kind = Kind::Label, .parent = "tsGeral", .row = 1, .column = 0, .caption = "Inscrição Produtor"},
        {.name = "edtInscricaoProdutor", .parent = "tsGeral", .row = 1, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "INSCRICAO_PRODUTOR", .width = 150, .maxLength = 20},
        {.parent = "tsGeral", .row = 1, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "CNPJ_PROPRIEDADE", .caption = "CNPJ Propriedade", .width = 150},
        {.name = "edtCEP", .kind = Kind::MaskEdit, .parent = "tsGeral", .row = 2, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "CEP", .caption = "CEP", .width = 90, .lookup = "b_Cep"},
        {.name = "b_Cep", .kind = Kind::LookupButton, .parent = "tsGeral", .row = 2, .column = 1, .hint = "Consulta código do CEP"},
        {.name = "b_CadastrarCep", .kind = Kind::Button, .parent = "tsGeral", .row = 2, .column = 1, .caption = "Cadastrar Cep"},
        {.parent = "tsGeral", .row = 2, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "TELEFONE", .caption = "Telefone", .width = 150},
        {.name = "edtEndereco", .parent = "tsGeral", .row = 3, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "ENDERECO", .caption = "Endereço", .maxLength = 100},
        {.parent = "tsGeral", .row = 3, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "NUMERO", .caption = "Número", .width = 80, .maxLength = 10},
        {.parent = "tsGeral", .row = 4, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "BAIRRO", .caption = "Bairro", .maxLength = 60},
        {.parent = "tsGeral", .row = 5, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "CIDADE", .caption = "Cidade", .readOnly = ReadOnlyRule::Always},
        {.parent = "tsGeral", .row = 5, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "UF", .caption = "UF", .width = 40, .readOnly = ReadOnlyRule::Always},
        {.parent = "tsGeral", .row = 6, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "ALIQUOTA_FUNRURAL", .caption = "Alíquota DESCONTO %", .width = 80, .alignRight = true},
        {.parent = "tsGeral", .row = 6, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "CAEPF", .caption = "CAEPF", .width = 150},
        {.name = "lblNumeroAdepara", .kind = Kind::Label, .parent = "tsGeral", .row = 7, .column = 0, .caption = "Número ADEPARA"},
        {.name = "edtNumeroAdepara", .parent = "tsGeral", .row = 7, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "NUMERO_ADEPARA", .width = 150, .maxLength = 20},
        {.kind = Kind::CheckBox, .parent = "tsGeral", .row = 7, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "HABILITADO_UE", .caption = "Habilitado UE", .values = "1;0"},
        {.parent = "tsGeral", .row = 8, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "ROTEIRO", .caption = "Roteiro", .columnSpan = 3},
        {.parent = "tsGeral", .row = 9, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "OBSERVACAO", .caption = "Observação", .columnSpan = 3},

        {.name = "tsComplementares", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dados &Complementares", .grid = true},
        {.name = "edtNIRF", .parent = "tsComplementares", .row = 0, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "NIRF", .caption = "NIRF", .width = 150},
        {.parent = "tsComplementares", .row = 0, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "INCRA", .caption = "INCRA", .width = 150},
        {.parent = "tsComplementares", .row = 1, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "AREA_PROPRIEDADE", .caption = "Área (ha)", .width = 110, .alignRight = true},
        {.kind = Kind::RadioGroup, .parent = "tsComplementares", .row = 1, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "TIPO_ESTABELECIMENTO", .caption = "Tipo Estabelecimento", .items = "Criação;Confinamento", .values = "C;O", .rowSpan = 2},
        {.parent = "tsComplementares", .row = 2, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "LATITUDE", .caption = "Latitude", .width = 110},
        {.parent = "tsComplementares", .row = 3, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "LONGITUDE", .caption = "Longitude", .width = 110},
        {.parent = "tsComplementares", .row = 3, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "MUNICIPIO_PROXIMO", .caption = "Município Próximo"},
        {.parent = "tsComplementares", .row = 4, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "ACESSO_PROPRIEDADE", .caption = "Acesso", .maxLength = 250, .columnSpan = 3},
        {.kind = Kind::DropDownList, .parent = "tsComplementares", .row = 5, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "CLASSIFICACAO_PRODUTOR", .caption = "Classificação Produtor", .items = "Proprietário;Condomínio;Arrendatário;Comodatário;Posseiro;Filiação;Cônjude;Sócio;Outros"},
        {.name = "edtNumeroCar", .parent = "tsComplementares", .row = 6, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "NUMERO_CAR", .caption = "Número CAR", .columnSpan = 3},
        {.parent = "tsComplementares", .row = 7, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "NUMERO_TITULO", .caption = "Número Título", .width = 150},
        {.parent = "tsComplementares", .row = 7, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "NUMERO_INSCRICAO_FUNDEPEC", .caption = "Inscrição FUNDEPEC", .width = 150},
        {.parent = "tsComplementares", .row = 8, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "CCIR", .caption = "CCIR", .width = 150},
        {.parent = "tsComplementares", .row = 8, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "NUMERO_MATRICULA", .caption = "Número Matrícula", .width = 150},

        {.name = "tsCaracterizacao", .kind = Kind::Page, .parent = "PageControl1", .caption = "C&aracterização do Sistema Produtivo"},
        {.name = "pgcSistemaProdutivo", .kind = Kind::PageControl, .parent = "tsCaracterizacao", .row = 0},
        {.name = "tsInfraestrutura", .kind = Kind::Page, .parent = "pgcSistemaProdutivo", .caption = "Inf&ra-estrutura e Logística da Produção", .grid = true},
        {.name = "rgCurralApartacao", .kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 0, .column = 0, .dataSource = "DS_PropriedadeRural", .field = "CURRAL_APARTACAO", .caption = "Curral de Apartação", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 0, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "EMBARCADOURO", .caption = "Embarcadouro", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 0, .column = 2, .dataSource = "DS_PropriedadeRural", .field = "CONCHOS", .caption = "Conchos para Suplementação", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 0, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "INSUMOS", .caption = "Depósito para Insumos", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 1, .column = 0, .dataSource = "DS_PropriedadeRural", .field = "SILOS", .caption = "Silos", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 1, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "MAQUINAS_EQUIPAMENTO", .caption = "Máquinas e Equipamentos", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 1, .column = 2, .dataSource = "DS_PropriedadeRural", .field = "DEJETOS", .caption = "Depósito de Dejetos", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 1, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "SUINOCULTURA", .caption = "Suinocultura", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 2, .column = 0, .dataSource = "DS_PropriedadeRural", .field = "BRETE_CONTENTACAO", .caption = "Brete de Contentação", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 2, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "INSTALACAO_CONFINAMENTO", .caption = "Instalação para Confinamento", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 2, .column = 2, .dataSource = "DS_PropriedadeRural", .field = "BALANCA", .caption = "Balança", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 2, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "FARMACIA_VETERINARIA", .caption = "Farmácia Veterinária", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 3, .column = 0, .dataSource = "DS_PropriedadeRural", .field = "FABRICA_RACAO", .caption = "Fábrica de Ração", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 3, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "ESCRITORIO", .caption = "Escritório", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 3, .column = 2, .dataSource = "DS_PropriedadeRural", .field = "COLETORES_LIXO", .caption = "Coletores de Lixo", .items = "Sim ;Não", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsInfraestrutura", .row = 3, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "AVICULTURA", .caption = "Avicultura", .items = "Sim ;Não", .values = "1;0"},
        {.name = "tsManejo", .kind = Kind::Page, .parent = "pgcSistemaProdutivo", .caption = "&Pecuária e Manejo"},
        {.name = "gbPecuaria", .kind = Kind::GroupBox, .parent = "tsManejo", .row = 0, .caption = "Pecuária", .width = 220},
        {.kind = Kind::CheckBox, .parent = "gbPecuaria", .row = 0, .dataSource = "DS_PropriedadeRural", .field = "PECUARIA_CRIA", .caption = "Cria", .values = "1;0"},
        {.kind = Kind::CheckBox, .parent = "gbPecuaria", .row = 1, .dataSource = "DS_PropriedadeRural", .field = "PECUARIA_RECRIA", .caption = "Recria", .values = "1;0"},
        {.kind = Kind::CheckBox, .parent = "gbPecuaria", .row = 2, .dataSource = "DS_PropriedadeRural", .field = "PECUARIA_ENGORDA", .caption = "Engorda", .values = "1;0"},
        {.kind = Kind::CheckBox, .parent = "gbPecuaria", .row = 3, .dataSource = "DS_PropriedadeRural", .field = "PECUARIA_LEITE", .caption = "Leite", .values = "1;0"},
        {.kind = Kind::RadioGroup, .parent = "tsManejo", .row = 0, .column = 1, .dataSource = "DS_PropriedadeRural", .field = "CRIACAO_ALIMENTACAO", .caption = "Criação / Alimentação", .items = "Intensivo;Semi-intensivo;Extensivo", .values = "I;S;E"},
        {.kind = Kind::RadioGroup, .parent = "tsManejo", .row = 0, .column = 2, .dataSource = "DS_PropriedadeRural", .field = "TIPOS_ROCADA", .caption = "Tipos de Roçada", .items = "Manual;Mecânica;Herbicida;Outros", .values = "M;E;H;O"},
        {.name = "rgDestinoAnimalMorto", .kind = Kind::RadioGroup, .parent = "tsManejo", .row = 0, .column = 3, .dataSource = "DS_PropriedadeRural", .field = "DESTINO_ANIMAL_MORTO", .caption = "Destino Animal Morto", .items = "Cremação;Enterramento;Outros", .values = "C;E;O"},
        {.kind = Kind::Memo, .parent = "tsManejo", .row = 1, .dataSource = "DS_PropriedadeRural", .field = "PASTAGEM", .caption = "Pastagem", .maxLength = 1024},
        {.kind = Kind::Memo, .parent = "tsManejo", .row = 2, .dataSource = "DS_PropriedadeRural", .field = "TIPOS_AGUADA", .caption = "Tipos de Aguada", .maxLength = 1024},
        {.name = "mmDestinoMortoOutros", .kind = Kind::Memo, .parent = "tsManejo", .row = 3, .dataSource = "DS_PropriedadeRural", .field = "DESTINO_MORTO_OUTROS", .caption = "Outro Destino", .maxLength = 500},

        {.name = "tsDistancia", .kind = Kind::Page, .parent = "PageControl1", .caption = "D&istância"},
        {.name = "dbgDistancia", .kind = Kind::Grid, .parent = "tsDistancia", .row = 0, .dataSource = "DS_Propriedade_Rural_Distancia"},
        {.name = "b_IncluiDistancia", .kind = Kind::Button, .parent = "tsDistancia", .row = 0, .column = 1, .caption = "A&diciona", .stacked = true, .hint = "Inclui a Distancia da Propriedade", .menuOf = "dbgDistancia", .shortcut = "Ins"},
        {.name = "b_ExcluiDistancia", .kind = Kind::Button, .parent = "tsDistancia", .row = 0, .column = 2, .caption = "&Exclui", .stacked = true, .hint = "Exclui a Distancia da Propriedade", .menuOf = "dbgDistancia", .shortcut = "Del"},

        {.name = "tsDocumentos", .kind = Kind::Page, .parent = "PageControl1", .caption = "Documentos"},
        {.name = "dbgDocumentos", .kind = Kind::Grid, .parent = "tsDocumentos", .row = 0, .dataSource = "DS_Documentos", .readOnly = ReadOnlyRule::Always},
        {.name = "b_IncluiArquivo", .kind = Kind::Button, .parent = "tsDocumentos", .row = 0, .column = 1, .caption = "A&diciona", .stacked = true, .hint = "Incluir arquivo", .menuOf = "dbgDocumentos", .shortcut = "Ins"},
        {.name = "b_AlteraArquivo", .kind = Kind::Button, .parent = "tsDocumentos", .row = 0, .column = 2, .caption = "&Modifica", .stacked = true, .hint = "Altera Item", .menuOf = "dbgDocumentos"},
        {.name = "b_ExcluiArquivo", .kind = Kind::Button, .parent = "tsDocumentos", .row = 0, .column = 3, .caption = "&Exclui", .stacked = true, .hint = "Excluir Arquivo", .menuOf = "dbgDocumentos", .shortcut = "Del"},

        {.name = "tsHistoricoBloqueio", .kind = Kind::Page, .parent = "PageControl1", .caption = "&Histórico Bloqueio"},
        {.name = "dbgHistoricoBloqueio", .kind = Kind::Grid, .parent = "tsHistoricoBloqueio", .row = 0, .dataSource = "DS_HistoricoBloqueio", .readOnly = ReadOnlyRule::Always},

        {.name = "tsMonitoramento", .kind = Kind::Page, .parent = "PageControl1", .caption = "Histórico Monitoramento"},
        {.name = "btnMonitoramento", .kind = Kind::Button, .parent = "tsMonitoramento", .row = 0, .caption = "Monitoramento", .hint = "Solicitar Monitoramento"},
        {.name = "dbgMonitoramento", .kind = Kind::Grid, .parent = "tsMonitoramento", .row = 1, .dataSource = "DS_Monitoramento", .readOnly = ReadOnlyRule::Always}},
    .columns = {
        {.grid = "dbgDistancia", .field = "CODIGO_EMPRESA", .caption = "Código Empresa", .width = 100},
        {.grid = "dbgDistancia", .field = "RAZAO_SOCIAL", .caption = "Razão Social", .width = 260},
        {.grid = "dbgDistancia", .field = "DISTANCIA_ASFALTO", .caption = "Distância Asfalto", .width = 110, .format = ",0.00"},
        {.grid = "dbgDistancia", .field = "DISTANCIA_TERRA", .caption = "Distância Terra", .width = 110, .format = ",0.00"},
        {.grid = "dbgDistancia", .field = "DISTANCIA_TOTAL", .caption = "Distância Total", .width = 110, .format = ",0.00"},
        {.grid = "dbgDocumentos", .field = "DESCRICAO", .caption = "Descrição", .width = 180},
        {.grid = "dbgDocumentos", .field = "NOME_ARQUIVO", .caption = "Nome Arquivo", .width = 150},
        {.grid = "dbgDocumentos", .field = "NUMERO", .caption = "Número", .width = 90},
        {.grid = "dbgDocumentos", .field = "DESCRICAO_TIPO", .caption = "Tipo", .width = 150},
        {.grid = "dbgDocumentos", .field = "DESCRICAO_SUBTIPO", .caption = "SubTipo", .width = 150},
        {.grid = "dbgDocumentos", .field = "DATA_VALIDADE", .caption = "Data Validade", .width = 90, .format = "dd/mm/yyyy"},
        {.grid = "dbgDocumentos", .field = "URL_RETORNO_NICEPLANET", .caption = "Arquivo Retorno NicePlanet", .width = 200},
        {.grid = "dbgHistoricoBloqueio", .field = "DATA", .caption = "Data", .width = 120, .format = "dd/mm/yyyy hh:nn"},
        {.grid = "dbgHistoricoBloqueio", .field = "MOTIVO", .caption = "Motivo", .width = 320},
        {.grid = "dbgHistoricoBloqueio", .field = "DESCRICAO_TIPO", .caption = "Tipo", .width = 100},
        {.grid = "dbgHistoricoBloqueio", .field = "USUARIO", .caption = "Usuário", .width = 100},
        {.grid = "dbgMonitoramento", .field = "ID_SOLICITACAO", .caption = "ID", .width = 70},
        {.grid = "dbgMonitoramento", .field = "DATA_SOLICITACAO", .caption = "Data", .width = 120, .format = "dd/mm/yyyy hh:nn"},
        {.grid = "dbgMonitoramento", .field = "USUARIO_SOLICITACAO", .caption = "Usuário", .width = 90},
        {.grid = "dbgMonitoramento", .field = "DESCRICAO_SOLICITACAO", .caption = "Situação", .width = 120},
        {.grid = "dbgMonitoramento", .field = "ID_MONITORAMENTO", .caption = "ID", .width = 70},
        {.grid = "dbgMonitoramento", .field = "DATA_CONCLUSAO", .caption = "Data", .width = 120, .format = "dd/mm/yyyy hh:nn"},
        {.grid = "dbgMonitoramento", .field = "DESCRICAO_MONITORAMENTO", .caption = "Situação", .width = 90},
        {.grid = "dbgMonitoramento", .field = "BIOMA", .caption = "Bioma", .width = 90},
        {.grid = "dbgMonitoramento", .field = "LATITUDE", .caption = "Latitude", .width = 80},
        {.grid = "dbgMonitoramento", .field = "LONGITUDE", .caption = "Longitude", .width = 80},
        {.grid = "dbgMonitoramento", .field = "COORDENADAS_ALTERADAS", .caption = "Coordenadas Alteradas", .width = 80},
        {.grid = "dbgMonitoramento", .field = "PARECER", .caption = "Parecer", .width = 200},
        {.grid = "dbgMonitoramento", .field = "TIPO_MONITORAMENTO", .caption = "Tipo", .width = 80},
        {.grid = "dbgMonitoramento", .field = "DATA_MONITORAMENTO", .caption = "Data", .width = 120, .format = "dd/mm/yyyy hh:nn"},
        {.grid = "dbgMonitoramento", .field = "ANOTACOES", .caption = "Anotações", .width = 200},
        {.grid = "dbgMonitoramento", .field = "STATUS", .caption = "Status", .width = 80},
        {.grid = "dbgMonitoramento", .field = "LATITUDE_DECIMAL", .caption = "Latitude Decimal", .width = 90},
        {.grid = "dbgMonitoramento", .field = "LONGITUDE_DECIMAL", .caption = "Longitude Decimal", .width = 90},
        {.grid = "dbgMonitoramento", .field = "ID_SMBA", .caption = "ID SMBA", .width = 70},
        {.grid = "dbgMonitoramento", .field = "COMERCIALIZACAO", .caption = "Comercialização", .width = 80},
        {.grid = "dbgMonitoramento", .field = "DATA_CADASTRO_PARTIDA", .caption = "Data Partida", .width = 120, .format = "dd/mm/yyyy hh:nn"},
        {.grid = "dbgMonitoramento", .field = "USUARIO_ALTERACAO_PERTIDA", .caption = "Usuário Partida", .width = 90},
        {.grid = "dbgMonitoramento", .field = "BLOCKCHAINHASH", .caption = "Código Hash", .width = 120},
        {.grid = "dbgMonitoramento", .field = "ANALISE_CARTOGRAFICA_COMPL", .caption = "Analise Cartográfica Complementar", .width = 200},
        {.grid = "dbgMonitoramento", .field = "ANALISE_CARTOGRAFICA_PARECER", .caption = "Analise Cartográfica Receber", .width = 200},
        {.grid = "dbgMonitoramento", .field = "LINK_PDF_RESULTADO", .caption = "Arquivo Retorno NicePlanet", .width = 200},
        {.grid = "dbgMonitoramento", .field = "MENSAGEM", .caption = "Mensagem", .width = 300}},
    .handlers = {
        {.control = "edtCEP", .event = Event::Exit, .handler = "edtCEPExit"},
        {.control = "b_Cep", .event = Event::Click, .handler = "b_CepClick"},
        {.control = "b_CadastrarCep", .event = Event::Click, .handler = "b_CadastrarCepClick"},
        {.control = "b_IncluiDistancia", .event = Event::Click, .handler = "b_IncluiDistanciaClick"},
        {.control = "b_ExcluiDistancia", .event = Event::Click, .handler = "b_ExcluiDistanciaClick"},
        {.control = "b_IncluiArquivo", .event = Event::Click, .handler = "b_IncluiArquivoClick"},
        {.control = "b_AlteraArquivo", .event = Event::Click, .handler = "b_AlteraArquivoClick"},
        {.control = "dbgDocumentos", .event = Event::DblClick, .handler = "b_AlteraArquivoClick"},
        {.control = "b_ExcluiArquivo", .event = Event::Click, .handler = "b_ExcluiArquivoClick"},
        {.control = "btnMonitoramento", .event = Event::Click, .handler = "btnMonitoramentoClick"},
        {.control = "Q_Propriedade_Rural_Distancia", .event = Event::OnNewRecord, .handler = "Q_Propriedade_Rural_DistanciaNewRecord"},
        {.control = "Q_Propriedade_Rural_Distancia", .event = Event::BeforePost, .handler = "Q_Propriedade_Rural_DistanciaBeforePost"},
        {.control = "Q_Propriedade_Rural_Distancia", .event = Event::AfterPost, .handler = "Q_Propriedade_Rural_DistanciaAfterPost"},
        {.control = "Q_Documentos", .event = Event::OnNewRecord, .handler = "Q_DocumentosNewRecord"},
        {.control = "Q_Documentos", .event = Event::AfterPost, .handler = "Q_DocumentosAfterPost"},
        {.control = "Q_Monitoramento", .event = Event::OnNewRecord, .handler = "Q_MonitoramentoNewRecord"}},
    };
}
// clang-format on

const forms::FormDeclaration& kPropriedadeRuralDetalhe()
{
    // Built on first use and then shared by each form that opens. It can live that long because
    // the SQL texts it points into are statics or literals.
    static const forms::FormDeclaration d = declaracao();
    return d;
}

QString texto(TQuery& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }

}  // namespace

// F_CEP and F_Prioridade are created once and live as long as the form, so they are reused from
// one look-up or request to the next; whatever state they keep has to be reset by the code that
// opens them.
TF_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe(QWidget* parent)
    : TF_DetailGrid5(parent),
      F_CEP(std::make_unique<TF_CEP>(this)),
      F_Prioridade(std::make_unique<TF_OrdemCompraDetalhePrioridadeMonitoramento>())
{
    // Must come before the rest of this body: the pages, grids, groups and edits used below are
    // pointers that this call fills. Each ZELVA_MEMBER passes a member for the declared dataset,
    // data source, control or handler of the same name.
    forms::FormBuilder(kPropriedadeRuralDetalhe())
        .Build(*this, {ZELVA_MEMBER(Q_Config),
                       ZELVA_MEMBER(Q_PropriedadeRural),
                       ZELVA_MEMBER(UPD_PropriedadeRural),
                       ZELVA_MEMBER(DS_PropriedadeRural),
                       ZELVA_MEMBER(Q_Propriedade_Rural_Distancia),
                       ZELVA_MEMBER(UPD_Propriedade_Rural_Distancia),
                       ZELVA_MEMBER(DS_Propriedade_Rural_Distancia),
                       ZELVA_MEMBER(Q_Documentos),
                       ZELVA_MEMBER(UPD_Documentos),
                       ZELVA_MEMBER(DS_Documentos),
                       ZELVA_MEMBER(Q_HistoricoBloqueio),
                       ZELVA_MEMBER(DS_HistoricoBloqueio),
                       ZELVA_MEMBER(Q_Monitoramento),
                       ZELVA_MEMBER(UPD_Monitoramento),
                       ZELVA_MEMBER(DS_Monitoramento),
                       ZELVA_MEMBER(Q_Parametro_Compra),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(tsGeral),
                       ZELVA_MEMBER(tsComplementares),
                       ZELVA_MEMBER(tsCaracterizacao),
                       ZELVA_MEMBER(pgcSistemaProdutivo),
                       ZELVA_MEMBER(tsInfraestrutura),
                       ZELVA_MEMBER(tsManejo),
                       ZELVA_MEMBER(gbPecuaria),
                       ZELVA_MEMBER(rgCurralApartacao),
                       ZELVA_MEMBER(rgDestinoAnimalMorto),
                       ZELVA_MEMBER(mmDestinoMortoOutros),
                       ZELVA_MEMBER(tsDistancia),
                       ZELVA_MEMBER(tsDocumentos),
                       ZELVA_MEMBER(tsHistoricoBloqueio),
                       ZELVA_MEMBER(tsMonitoramento),
                       ZELVA_MEMBER(edtDescricao),
                       ZELVA_MEMBER(edtInscricaoProdutor),
                       ZELVA_MEMBER(lblInscricaoProdutor),
                       ZELVA_MEMBER(edtCEP),
                       ZELVA_MEMBER(b_Cep),
                       ZELVA_MEMBER(b_CadastrarCep),
                       ZELVA_MEMBER(edtEndereco),
                       ZELVA_MEMBER(edtNumeroAdepara),
                       ZELVA_MEMBER(lblNumeroAdepara),
                       ZELVA_MEMBER(edtNIRF),
                       ZELVA_MEMBER(edtNumeroCar),
                       ZELVA_MEMBER(dbgDistancia),
                       ZELVA_MEMBER(b_IncluiDistancia),
                       ZELVA_MEMBER(b_ExcluiDistancia),
                       ZELVA_MEMBER(dbgDocumentos),
                       ZELVA_MEMBER(b_IncluiArquivo),
                       ZELVA_MEMBER(b_AlteraArquivo),
                       ZELVA_MEMBER(b_ExcluiArquivo),
                       ZELVA_MEMBER(dbgHistoricoBloqueio),
                       ZELVA_MEMBER(dbgMonitoramento),
                       ZELVA_MEMBER(btnMonitoramento),
                       ZELVA_MEMBER(edtCEPExit),
                       ZELVA_MEMBER(b_CepClick),
                       ZELVA_MEMBER(b_CadastrarCepClick),
                       ZELVA_MEMBER(b_IncluiDistanciaClick),
                       ZELVA_MEMBER(b_ExcluiDistanciaClick),
                       ZELVA_MEMBER(b_IncluiArquivoClick),
                       ZELVA_MEMBER(b_AlteraArquivoClick),
                       ZELVA_MEMBER(b_ExcluiArquivoClick),
                       ZELVA_MEMBER(btnMonitoramentoClick),
                       ZELVA_MEMBER(Q_Propriedade_Rural_DistanciaNewRecord),
                       ZELVA_MEMBER(Q_Propriedade_Rural_DistanciaBeforePost),
                       ZELVA_MEMBER(Q_Propriedade_Rural_DistanciaAfterPost),
                       ZELVA_MEMBER(Q_DocumentosNewRecord),
                       ZELVA_MEMBER(Q_DocumentosAfterPost),
                       ZELVA_MEMBER(Q_MonitoramentoNewRecord)});
    // Made here and not in the initializer list, because it receives the form itself and by now
    // the form has its datasets and controls.
    F_Documentos = std::make_unique<TF_PropriedadeRuralDetalheDocumentos>(*this);
    // A yes/no item reads on one line, its two answers side by side.
    for (TDBRadioGroup* item : tsInfraestrutura->findChildren<TDBRadioGroup*>())
        if (auto* linha = qobject_cast<QBoxLayout*>(item->layout()))
            linha->setDirection(QBoxLayout::LeftToRight);
    // Connected after the build, because a QTabWidget can emit currentChanged as its first page
    // goes in, when the pointers that PageControl1Change compares are not yet in place.
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // One connection per answer, since the signal belongs to the button and not to the group.
    // QAbstractButton emits clicked when the user acts, not when code sets the checked state, so
    // showing another row does not fire it; FormShow makes the call itself for that reason.
    for (int i = 0; i < rgDestinoAnimalMorto->Items().size(); ++i)
        ConnectHandler(rgDestinoAnimalMorto->Button(i), &QAbstractButton::clicked, this,
                       [this] { rgDestinoAnimalMortoClick(); });
    // The company's name and the total follow from the row: shown, not typed.
    for (const char* calculado : {"RAZAO_SOCIAL", "DISTANCIA_TOTAL"})
        dbgDistancia->Columns.FindByField(QLatin1String(calculado))->ReadOnly = true;
    // The key arrives by reference, so the handler can set it to 0 to mark it as used.
    dbgDistancia->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { dbgDistanciaKeyDown(key); };
    // Passes on the name of the field behind the column rather than its position, so the columns
    // can be reordered without touching the handler.
    dbgDistancia->OnColExit = [this](TGridViewColumn& coluna) { dbgDistanciaColExit(coluna.BoundFieldName()); };
    // With no digits typed, this mask leaves just the hyphen, which is why the CEP checks further
    // down treat "-" as empty.
    edtCEP->SetEditMask(QStringLiteral("99999-999"));
    // The hook through which the detail's own row joins the list's save; gravaPropriedade tells
    // deletion from the other operations by the number it gets.
    OnCommit = [this](int operacao) { gravaPropriedade(operacao); };
    setDesignSize(QSize(980, 600));
    FirstTabField = edtDescricao;
    // Comes last, when the members are bound and the hooks above are assigned.
    FormCreate();
}

// Defaulted here and not in the class, because deleting what a unique_ptr holds needs the complete
// type, and the includes above supply it for the helper dialogs.
TF_PropriedadeRuralDetalhe::~TF_PropriedadeRuralDetalhe() = default;

// Reads the key from the list's current row and not from Q_PropriedadeRural, so it is right even
// before the detail's own row is open. Without a list it gives 0. The key travels as a double,
// which holds whole numbers exactly up to 2^53.
double TF_PropriedadeRuralDetalhe::IdPropriedade() const
{
    return MainTable ? MainTable->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsFloat() : 0;
}

// The opener's list may be another table's (the customer's properties):
// the detail edits its own row of the same key, made when there is none.
void TF_PropriedadeRuralDetalhe::abrePropriedade()
{
    // The list is already this very query, opened and put in edit by whoever set MainTable;
    // reopening it here would throw away that state.
    if (MainTable == &Q_PropriedadeRural)
        return;
    // Closed first so that the new key takes effect: a parameter counts at the moment the query is
    // opened.
    Q_PropriedadeRural.Close();
    Q_PropriedadeRural.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(IdPropriedade());
    Q_PropriedadeRural.Open();
    // The list knows the property but the table has no row for its key yet, as with one just
    // added. The new row takes the list's key and owner, so that both sides speak of the same
    // property when they are saved.
    if (Q_PropriedadeRural.IsEmpty()) {
        Q_PropriedadeRural.Insert();
        Q_PropriedadeRural.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(IdPropriedade());
        Q_PropriedadeRural.FieldByName(QStringLiteral("ID_ENTIDADE"))
            .SetValue(MainTable->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        // The list's name column is optional: FindField is asked first, and a list without NOME
        // leaves the description null for the user to type.
        Q_PropriedadeRural.FieldByName(QStringLiteral("DESCRICAO"))
            .SetValue(MainTable->FindField(QStringLiteral("NOME"))
                          ? MainTable->FieldByName(QStringLiteral("NOME")).Value()
                          : QVariant());
    } else {
        // The row stays in edit for as long as the form is open, so the controls accept typing at
        // once, and gravaPropriedade puts it back in edit after each save.
        Q_PropriedadeRural.Edit();
    }
}

// Points the four dependent queries at the current property. It has to run again whenever
// MainTable stands on another row, because nothing here follows the list by itself. Closing a
// query also drops a row still being typed in it.
void TF_PropriedadeRuralDetalhe::reabreListas()
{
    // Read once, before the loop, so the four lists are sure to show the same property.
    const double id = IdPropriedade();
    for (TQuery* q : {&Q_Propriedade_Rural_Distancia, &Q_Documentos, &Q_HistoricoBloqueio, &Q_Monitoramento}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(id);
        q->Open();
    }
}

// The order matters: the property's row and the settings must be open before the label is chosen
// and the ADEPARA number is shown or hidden, and the lists must be open before the monitoring hint
// is worked out.
void TF_PropriedadeRuralDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    abrePropriedade();
    // Reopened each time the form is shown, so changed settings are picked up. It stays open
    // afterwards, since the CEP handlers read UTILIZA_WEBSERVICE_CEP from it.
    Q_Config.Close();
    Q_Config.Open();
    // The caption of the producer's registration depends on the company's country, the wording set
    // in the configuration, the type of the owner and whether the owner has a CNPJ; the last two
    // come with the property's own query.
    lblInscricaoProdutor->setText(propriedade::RotuloInscricaoProdutor(
        Q_Config.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger(),
        texto(Q_Config, "NOMENCLATURA_INSC_PRODUTOR"), texto(Q_PropriedadeRural, "TIPO_ENTIDADE"),
        Q_PropriedadeRural.FieldByName(QStringLiteral("POSSUI_CNPJ")).AsInteger()));
    PageControl1->setCurrentWidget(tsGeral);
    edtDescricao->setFocus();
    // Loading the row does not count as a click, so the visibility of the other-destination memo
    // is brought in line with the stored answer here.
    rgDestinoAnimalMortoClick();
    reabreListas();
    Q_Parametro_Compra.Close();
    // The company stays set in this parameter: btnMonitoramentoClick later closes and reopens the
    // query without giving it again.
    Q_Parametro_Compra.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(PegaEmpresa());
    Q_Parametro_Compra.Open();
    ExibeNumeroAdepara();
    AtualizaHintMonitoramento();
}

// Puts the focus on a useful control of the page just opened. The distance, documents and
// monitoring pages have no branch, so there the focus is left as it is.
void TF_PropriedadeRuralDetalhe::PageControl1Change()
{
    QWidget* aba = PageControl1->currentWidget();
    if (aba == tsGeral) {
        edtDescricao->setFocus();
    } else if (aba == tsComplementares) {
        edtNIRF->setFocus();
    } else if (aba == tsHistoricoBloqueio) {
        dbgHistoricoBloqueio->setFocus();
    } else if (aba == tsCaracterizacao) {
        // The production page always starts on its first inner page, whichever inner page was open
        // before.
        pgcSistemaProdutivo->setCurrentWidget(tsInfraestrutura);
        // Focuses the chosen answer, or the first when none is chosen: ItemIndex() of -1 becomes
        // 0, while 1 ("Não") stays 1. Without std::max a negative index would reach Button().
        rgCurralApartacao->Button(std::max(0, rgCurralApartacao->ItemIndex()))->setFocus();
    }
}

// The other destination is told only when "Outros" is chosen.
void TF_PropriedadeRuralDetalhe::rgDestinoAnimalMortoClick()
{
    // A negative index means no answer yet and hides the memo. Otherwise the index picks the
    // stored code: 2 gives "O" and shows it, 0 gives "C" and hides it. Testing the code rather
    // than the position keeps this right if the answers are reordered.
    const int i = rgDestinoAnimalMorto->ItemIndex();
    const bool outros = i >= 0 && rgDestinoAnimalMorto->Values().value(i) == u"O";
    // Just the visibility changes. Text already typed stays in DESTINO_MORTO_OUTROS and is saved
    // with the row even while the memo is hidden.
    mmDestinoMortoOutros->setVisible(outros);
    // The memo's caption is a label the builder made, with no member of its own, so it is found as
    // the label whose buddy is the memo. Without this the caption would stay behind alone.
    for (QLabel* rotulo : tsManejo->findChildren<QLabel*>())
        if (rotulo->buddy() == mmDestinoMortoOutros)
            rotulo->setVisible(outros);
}

// Shows the ADEPARA number and its label according to the property's state, so it is called again
// whenever UF changes. Hiding them leaves the stored number as it is.
void TF_PropriedadeRuralDetalhe::ExibeNumeroAdepara()
{
    // The namespace is needed: without it the name would find this method itself and not the rule
    // in propriedade.
    const bool visivel = propriedade::ExibeNumeroAdepara(texto(Q_PropriedadeRural, "UF"));
    lblNumeroAdepara->setVisible(visivel);
    edtNumeroAdepara->setVisible(visivel);
}

// Common end of the CEP look-ups: copies an address into the property's row. Address, city and
// state are overwritten with what is passed, even when it is empty; the district has its own rule.
void TF_PropriedadeRuralDetalhe::preencheEndereco(const QString& endereco, const QString& bairro, const QString& cidade,
                                                  const QString& uf)
{
    if (!Q_PropriedadeRural.Editing())
        Q_PropriedadeRural.Edit();
    Q_PropriedadeRural.FieldByName(QStringLiteral("ENDERECO")).SetAsString(endereco);
    // Null and empty differ here. Null says that the source has no district, as with the
    // installation's own CEP table, and leaves the typed one alone; an empty string that is not
    // null replaces it.
    if (!bairro.isNull())
        Q_PropriedadeRural.FieldByName(QStringLiteral("BAIRRO")).SetAsString(bairro);
    // City and state are set for display. They are not among the stored columns: what is saved is
    // the CEP, and the next SELECT joins the city and state from it.
    Q_PropriedadeRural.FieldByName(QStringLiteral("CIDADE")).SetAsString(cidade);
    Q_PropriedadeRural.FieldByName(QStringLiteral("UF")).SetAsString(uf);
    // The state may just have changed, and with it whether the ADEPARA number applies.
    ExibeNumeroAdepara();
}

// The CEP among the installation's own, its city joined as the look-up
// joins it.
bool TF_PropriedadeRuralDetalhe::cepValido(const QString& cep)
{
    // A plain join and not an outer one: a CEP that exists but whose city is missing counts as not
    // valid, just as edtCEPExit finds no address for it.
    TQuery q;
    q.SQL.Add(
        QStringLiteral("SELECT /*PRG#3398*/ CI.DESCRICAO, CI.UF, C.LOGRADOURO\n"
                       "  FROM ZELVA_FIN.CEP C, ZELVA_FIN.CIDADE CI\n"
                       " WHERE C.CEP = :CEP AND CI.ID_CIDADE = C.CODIGO_CIDADE"));
    q.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    q.Open();
    return !q.IsEmpty();
}

// Fills in the address when the user leaves the CEP. b_CepClick also calls it directly after a
// choice in the search window. The sender is not used.
void TF_PropriedadeRuralDetalhe::edtCEPExit(QObject*)
{
    TField& campo = Q_PropriedadeRural.FieldByName(QStringLiteral("CEP"));
    const QString cep = campo.AsString().trimmed();
    // The mask's bare hyphen counts as empty, so a property without a CEP gets no warning here.
    const bool vazio = cep.isEmpty() || cep == u"-";
    // On a new row any CEP is looked up; on an existing one just a CEP that differs from the
    // loaded value. Tabbing through an unchanged CEP therefore does not overwrite an address
    // corrected by hand. While the CEP still differs from OldValue, each exit looks it up again
    // and refills the address.
    const bool mudou = Q_PropriedadeRural.State() == dsInsert
                       || (Q_PropriedadeRural.State() == dsEdit && campo.Value() != campo.OldValue());
    if (vazio || !mudou)
        return;
    // Any setting other than 1 means the installation's own CEP tables; 1 means the web service,
    // handled below. The local table has no district, hence the null QString passed for it.
    if (Q_Config.FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() != 1) {
        TQuery q;
        q.SQL.Add(
            QStringLiteral("SELECT /*PRG#3398*/ CI.DESCRICAO, CI.UF, C.LOGRADOURO\n"
                           "  FROM ZELVA_FIN.CEP C, ZELVA_FIN.CIDADE CI\n"
                           " WHERE C.CEP = :CEP AND CI.ID_CIDADE = C.CODIGO_CIDADE"));
        q.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
        q.Open();
        if (!q.IsEmpty())
            preencheEndereco(texto(q, "LOGRADOURO"), QString(), texto(q, "DESCRICAO"), texto(q, "UF"));
        else
            MessageDlg(QStringLiteral("CEP Inválido!!"), mtWarning, {mbOK});
        // An unknown CEP gets a warning on this path but does not hold the focus; FormClose is
        // where it is refused.
        return;
    }
    // The result is 0 when the CEP was found, -1 when it does not exist, and anything else is
    // reported as a communication failure. Dados is read just after a 0.
    const int achou = F_CEP->Consulta(cep);
    if (achou != 0) {
        MessageDlg(achou == -1 ? QStringLiteral("CEP não encontrado!") : QStringLiteral("Falha na Comunicação!"),
                   achou == -1 ? mtWarning : mtError, {mbOK});
        edtCEP->setFocus();
        // Ends the handler here, so that neither the address nor the focus below is touched after
        // a failed look-up.
        Abort();
    }
    preencheEndereco(F_CEP->Dados.Endereco, F_CEP->Dados.Bairro, F_CEP->Dados.Municipio, F_CEP->Dados.UF);
    // Moves on to the address, where the user can complete what the CEP does not tell.
    edtEndereco->setFocus();
}

// Searches for a CEP by name, in the installation's tables or through the web service, following
// the same setting as edtCEPExit.
void TF_PropriedadeRuralDetalhe::b_CepClick()
{
    // The handler keeps to the button's enabled state itself, whatever route the call came by.
    if (!b_Cep->isEnabled())
        return;
    if (Q_Config.FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() != 1) {
        edtCEP->setFocus();
        const QVariant cep = PesquisaGlobal5Aberta().Open(
            QStringLiteral("SELECT /*PRG#3398*/ C.CEP \"CEP\", C.LOGRADOURO \"Logradouro\", CI.DESCRICAO \"Cidade\",\n"
                           "       CI.UF \"Estado\"\n"
                           "  FROM ZELVA_FIN.CEP C, ZELVA_FIN.CIDADE CI\n"
                           " WHERE CI.ID_CIDADE = C.CODIGO_CIDADE"),
            1, 2, 3, pgWordSearch);
        // An invalid or null value means nothing was chosen, and the property keeps its CEP.
        if (!cep.isValid() || cep.isNull())
            return;
        if (!Q_PropriedadeRural.Editing())
            Q_PropriedadeRural.Edit();
        Q_PropriedadeRural.FieldByName(QStringLiteral("CEP")).SetValue(cep);
        // Called by hand so the address is filled in at once rather than when the user next leaves
        // the field. Choosing the CEP the row was loaded with changes nothing, because edtCEPExit
        // compares it with OldValue.
        edtCEPExit(edtCEP);
        return;
    }
    // Shares its codes with Consulta, plus -2, which ends the search without a message. A failure
    // here just returns, with no Abort, since no field is being left.
    const int achou = F_CEP->Pesquisa();
    if (achou == -2)
        return;
    if (achou != 0) {
        MessageDlg(achou == -1 ? QStringLiteral("CEP não encontrado!") : QStringLiteral("Falha na Comunicação!"),
                   mtError, {mbOK});
        edtCEP->setFocus();
        return;
    }
    if (!Q_PropriedadeRural.Editing())
        Q_PropriedadeRural.Edit();
    // Dados already holds the complete address, so it is copied straight in without a second query
    // by edtCEPExit.
    Q_PropriedadeRural.FieldByName(QStringLiteral("CEP")).SetAsString(F_CEP->Dados.CEP);
    preencheEndereco(F_CEP->Dados.Endereco, F_CEP->Dados.Bairro, F_CEP->Dados.Municipio, F_CEP->Dados.UF);
    edtEndereco->setFocus();
}

// Opens the CEP registration on top of this form. Nothing is carried back afterwards: the new CEP
// still has to be typed or searched for in the property.
void TF_PropriedadeRuralDetalhe::b_CadastrarCepClick()
{
    TF_CepCadastro cadastro(this);
    ShowModal(cadastro);
}

// Two things happen before the inherited close: a distance still being typed is posted, and a CEP
// that the installation's tables do not know keeps the form open.
void TF_PropriedadeRuralDetalhe::FormClose(TCloseAction& Action)
{
    // Posting runs the BeforePost check, so a row with just one of the two distances aborts there
    // and the inherited close is not reached.
    if (Q_Propriedade_Rural_Distancia.Editing())
        Q_Propriedade_Rural_Distancia.Post();
    const QString cep = texto(Q_PropriedadeRural, "CEP").trimmed();
    // An empty CEP is accepted. A filled one is checked against the local tables whatever
    // UTILIZA_WEBSERVICE_CEP says, so with the web service in use too the CEP has to be registered
    // here.
    if (!cep.isEmpty() && cep != u"-" && !cepValido(cep)) {
        MessageDlg(QStringLiteral("CEP não encontrado!"), mtError, {mbOK});
        // caNone refuses the close; the inherited FormClose must then not run, hence the return.
        Action = caNone;
        return;
    }
    TF_DetailGrid5::FormClose(Action);
}

// Saving, or starting the next property, needs the distances filled in and
// the list's row in edit.
bool TF_PropriedadeRuralDetalhe::preparaGravacao()
{
    // The row being typed is posted first, and its AfterPost handler writes it to the database.
    // Otherwise the reopening below would lose it.
    if (Q_Propriedade_Rural_Distancia.Editing())
        Q_Propriedade_Rural_Distancia.Post();
    // Reopened with the key set earlier, so that the test below counts the rows really stored and
    // not what the grid happens to show.
    Q_Propriedade_Rural_Distancia.Close();
    Q_Propriedade_Rural_Distancia.Open();
    if (Q_Propriedade_Rural_Distancia.IsEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar a distância da propriedade rural"), mtWarning, {mbOK});
        return false;
    }
    // When the user changed just the detail's fields, the list's row is untouched. Putting it in
    // edit gives the inherited save something to write, and through OnCommit the detail's row goes
    // along.
    if (MainTable && !MainTable->Editing())
        MainTable->Edit();
    return true;
}

void TF_PropriedadeRuralDetalhe::B_GravaClick()
{
    if (preparaGravacao())
        TF_DetailGrid5::B_GravaClick();
}

// Starting another property is held to the same rule as saving: without a distance the user stays
// on the current one.
void TF_PropriedadeRuralDetalhe::B_NovoClick()
{
    if (!preparaGravacao())
        return;
    TF_DetailGrid5::B_NovoClick();
    // The next property begins on the general page, whichever page was left open.
    PageControl1->setCurrentWidget(tsGeral);
}

// Inside the save's transaction: the detail's own row goes with the list's.
void TF_PropriedadeRuralDetalhe::gravaPropriedade(int operacao)
{
    // Here the property's row is the list's own row, so the save that calls this hook already
    // deals with it.
    if (MainTable == &Q_PropriedadeRural)
        return;
    // Operation 1 is the deletion. The order of the statements counts: distances and documents
    // refer to the property, so they go before it.
    if (operacao == 1) {
        // Its monitoring requests stay: a property the service analysed is
        // refused by their key rather than lose its history.
        const char* const exclusoes[] = {
            "DELETE /*PRG#3398*/ FROM ZELVA_PEC.PROPRIEDADE_RURAL_DISTANCIA WHERE ID_PROPRIEDADE_RURAL = :ID",
            "DELETE /*PRG#3398*/ FROM ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS WHERE ID_PROPRIEDADE_RURAL = :ID",
            "DELETE /*PRG#3397*/ FROM ZELVA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :ID"};
        for (const char* sql : exclusoes) {
            TQuery exclui;
            exclui.SQL.Add(QString::fromLatin1(sql));
            // The key comes from the list's row, so the deletion also works when the detail's own
            // query was not opened.
            exclui.ParamByName(QStringLiteral("ID")).SetAsFloat(IdPropriedade());
            exclui.ExecSQL();
        }
        return;
    }
    // With the query closed there is no row of the detail to write along with the list's.
    if (!Q_PropriedadeRural.Active())
        return;
    // Posted first, because ApplyUpdates sends posted changes and not the ones still being typed.
    if (Q_PropriedadeRural.Editing())
        Q_PropriedadeRural.Post();
    Q_PropriedadeRural.ApplyUpdates();
    Q_PropriedadeRural.CommitUpdates();
    // The form stays open after a save, and both typing and the check at the top of the distance
    // BeforePost expect the row to be in edit.
    Q_PropriedadeRural.Edit();
}

// Sends the cached changes to the database with the dataset's own INSERT, UPDATE or DELETE, then
// empties the cache so that the next call does not send them twice. If ApplyUpdates throws, the
// cache is left as it was. It starts no transaction of its own.
void TF_PropriedadeRuralDetalhe::aplica(TQuery& q)
{
    q.ApplyUpdates();
    q.CommitUpdates();
}

void TF_PropriedadeRuralDetalhe::b_IncluiDistanciaClick()
{
    // A row already being typed is kept and gets the focus back; appending would post it first and
    // might stop at its check.
    if (!Q_Propriedade_Rural_Distancia.Editing())
        Q_Propriedade_Rural_Distancia.Append();
    PageControl1->setCurrentWidget(tsDistancia);
    dbgDistancia->setFocus();
}

// Fills the keys as a row is added. The row's own key is drawn from the sequence right here, so a
// row that is later cancelled leaves a gap in the numbers.
void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaNewRecord(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(IdPropriedade());
    DataSet.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DISTANCIA"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA")));
}

// Runs before a distance is stored: it saves the property, then checks the row, then fills the two
// columns that follow from it. Leaving by Abort stops the post.
void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaBeforePost(TQuery& DataSet)
{
    // The distance is written as soon as it is posted, and a new property may not be in the
    // database yet, so the property goes first. This calls Grava() and not B_GravaClick(), whose
    // preparaGravacao would find this same row in edit and post it again. It is skipped when the
    // property is its own list.
    if (Q_PropriedadeRural.Active() && Q_PropriedadeRural.Editing() && MainTable && MainTable != &Q_PropriedadeRural)
        Grava();
    // Just presence is tested, not the amount: a distance of 0 is handed over as given, so a road
    // with 0 on asphalt and 12.5 on earth has both fields filled in.
    switch (propriedade::VerificaDistancia(!DataSet.FieldByName(QStringLiteral("DISTANCIA_ASFALTO")).IsNull(),
                                           !DataSet.FieldByName(QStringLiteral("DISTANCIA_TERRA")).IsNull())) {
    case propriedade::DistanciaInformada::Completa:
        defineRazaoSocial();
        defineDistanciaTotal();
        break;
    // A row with neither distance is dropped without a message, which lets the user leave an empty
    // line added by mistake. There is no break because Abort does not come back; if it did, this
    // case would run on into the message below.
    case propriedade::DistanciaInformada::Vazia: DataSet.Cancel(); Abort();
    case propriedade::DistanciaInformada::Parcial:
        MessageDlg(QStringLiteral("Informe a distância corretamente! "), mtError, {mbOK});
        Abort();
    }
}

// Shows the name of the company whose code is in the row. RAZAO_SOCIAL is in neither the INSERT
// nor the UPDATE, so this serves the screen until the query joins it again. The dataset must be in
// edit or insert.
void TF_PropriedadeRuralDetalhe::defineRazaoSocial()
{
    TQuery& q = Q_Propriedade_Rural_Distancia;
    q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), QString(), texto(q, "CODIGO_EMPRESA")));
}

// The same sum the SELECT makes, so the total does not change on reopening: 10.50 on asphalt and
// 3.25 on earth show 13.75. Like the company's name, it is not stored.
void TF_PropriedadeRuralDetalhe::defineDistanciaTotal()
{
    TQuery& q = Q_Propriedade_Rural_Distancia;
    q.FieldByName(QStringLiteral("DISTANCIA_TOTAL"))
        .SetAsCurrency(q.FieldByName(QStringLiteral("DISTANCIA_ASFALTO")).AsCurrency()
                       + q.FieldByName(QStringLiteral("DISTANCIA_TERRA")).AsCurrency());
}

// F3 on the company code opens a search of companies; on any other column, or with no column
// selected, the key is left alone.
void TF_PropriedadeRuralDetalhe::dbgDistanciaKeyDown(int& Key)
{
    if (Key != Qt::Key_F3 || dbgDistancia->SelectedField() == nullptr
        || dbgDistancia->SelectedField()->FieldName() != u"CODIGO_EMPRESA")
        return;
    // Marks the key as used before the search window opens.
    Key = 0;
    const QVariant empresa = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#3398*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
                       "  FROM ZELVA_FIS.EMPRESA"),
        1, 2, 1, pgWordSearch);
    if (!empresa.isValid() || empresa.isNull())
        return;
    TQuery& q = Q_Propriedade_Rural_Distancia;
    // With no row to edit, the chosen company starts a new one, which also gets its keys from the
    // NewRecord handler; otherwise it replaces the company of the current row.
    if (!q.Editing()) {
        if (q.IsEmpty())
            q.Append();
        else
            q.Edit();
    }
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    // Called after the code is set, since it reads it from the row. The grid's own column exit has
    // not happened yet, so the name would otherwise lag behind.
    defineRazaoSocial();
}

// Leaving a cell being edited shows what follows from it at once.
void TF_PropriedadeRuralDetalhe::dbgDistanciaColExit(const QString& campo)
{
    // Without a row in edit there is nothing to recompute, and the fields could not be written.
    if (!Q_Propriedade_Rural_Distancia.Editing())
        return;
    if (campo == u"CODIGO_EMPRESA")
        defineRazaoSocial();
    else if (campo == u"DISTANCIA_ASFALTO" || campo == u"DISTANCIA_TERRA")
        defineDistanciaTotal();
}

// Stores each distance as soon as it is posted, without waiting for the form's save.
// preparaGravacao depends on this when it reopens the query to count the rows.
void TF_PropriedadeRuralDetalhe::Q_Propriedade_Rural_DistanciaAfterPost(TQuery& DataSet) { aplica(DataSet); }

// Deletes the current distance after a confirmation, in such a way that the grid and the database
// stay alike when the deletion fails.
void TF_PropriedadeRuralDetalhe::b_ExcluiDistanciaClick()
{
    TQuery& q = Q_Propriedade_Rural_Distancia;
    if (!q.Active() || q.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    TDatabase* banco = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    // A transaction is started just when none is running. Inside one started elsewhere, commit and
    // rollback are left to its owner, because ending it here would also end work that is not this
    // method's.
    const bool propria = banco && !banco->InTransaction();
    if (propria)
        banco->StartTransaction();
    try {
        // Delete only marks the row in the cache; ApplyUpdates runs the DELETE in the database.
        q.Delete();
        q.ApplyUpdates();
        if (propria)
            banco->Commit();
    } catch (...) {
        if (propria)
            banco->Rollback();
        // Brings the row back into the grid, since the database still has it; the error then goes
        // on to the caller.
        q.CancelUpdates();
        throw;
    }
    // Reached just on success: the deletion is settled and leaves the cache.
    q.CommitUpdates();
}

void TF_PropriedadeRuralDetalhe::Q_DocumentosNewRecord(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS")));
    DataSet.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(IdPropriedade());
    // The documents query asks for EXCLUIDO = 0, so a row stored without this value would vanish
    // from the list on the next reopening.
    DataSet.FieldByName(QStringLiteral("EXCLUIDO")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("TIPO")).SetAsInteger(1);
}

void TF_PropriedadeRuralDetalhe::Q_DocumentosAfterPost(TQuery& DataSet) { aplica(DataSet); }

// Opens the document dialog on a new row or on the current one. With an empty list, a change does
// nothing beyond refreshing.
void TF_PropriedadeRuralDetalhe::abreDocumento(bool novo)
{
    // Settles what was typed in the list's row before the dialog opens, then puts the row back in
    // edit so the user can go on. When the property is its own list this is left out.
    if (MainTable && MainTable->Editing() && MainTable != &Q_PropriedadeRural) {
        MainTable->Post();
        MainTable->Edit();
    }
    if (novo)
        F_Documentos->NovoRegistro(Q_Documentos);
    else if (!Q_Documentos.IsEmpty())
        F_Documentos->AlteraRegistro(Q_Documentos);
    // The type and subtype descriptions are joined by the query, so a new or changed document
    // shows them correctly after reopening. It also drops whatever the dialog left unposted.
    Q_Documentos.Close();
    Q_Documentos.Open();
}

void TF_PropriedadeRuralDetalhe::b_IncluiArquivoClick() { abreDocumento(true); }

// Serves the button and a double-click on the documents grid alike.
void TF_PropriedadeRuralDetalhe::b_AlteraArquivoClick() { abreDocumento(false); }

// A document the service already knows stays, marked deleted, so that the
// service can be told; one never sent goes.
void TF_PropriedadeRuralDetalhe::b_ExcluiArquivoClick()
{
    TQuery& q = Q_Documentos;
    if (!q.Active() || q.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // An integration number above 0 is what shows that the service has the document. Such a row is
    // kept with EXCLUIDO at 1 and disappears from the grid because the query asks for 0.
    if (q.FieldByName(QStringLiteral("ID_INTEGRACAO")).AsFloat() > 0) {
        q.Edit();
        q.FieldByName(QStringLiteral("EXCLUIDO")).SetAsInteger(1);
        q.Post();
    } else {
        q.Delete();
    }
    // Needed for the Delete branch, which no AfterPost handler follows. After the Post branch the
    // changes were already applied by Q_DocumentosAfterPost, and this call finds an empty cache.
    aplica(q);
    q.Close();
    q.Open();
}

// Runs on the Append in btnMonitoramentoClick. ID_ORDEM_COMPRA_GADO is left null, which together
// with the property's key places the request in the second half of the monitoring query.
void TF_PropriedadeRuralDetalhe::Q_MonitoramentoNewRecord(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO")));
    DataSet.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(IdPropriedade());
    DataSet.FieldByName(QStringLiteral("USUARIO_SOLICITACAO")).SetAsString(PegaUsuario());
}

// One button with two uses. If the latest request is still pending, it asks the service for that
// request's state and updates the row; if not, it asks for priority and observation and sends a
// new request. The outcome is stored at once, apart from the form's save.
void TF_PropriedadeRuralDetalhe::btnMonitoramentoClick()
{
    TDatabase* banco = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!banco)
        throw Exception(QStringLiteral("Banco de dados não conectado"));
    // Runs at the end on success and on failure alike. Reopening replaces the descriptions set by
    // hand with those the query decodes, and after an error it drops a row left half filled; the
    // hint is then taken from the fresh list.
    const auto fim = [this] {
        Q_Monitoramento.Close();
        Q_Monitoramento.Open();
        AtualizaHintMonitoramento();
    };
    try {
        tNicePlanetAPI api(*banco);
        TQuery& q = Q_Monitoramento;
        // Refreshed before deciding, so that a request sent or answered from another workstation
        // since the form opened is taken into account.
        q.Close();
        q.Open();
        Q_Parametro_Compra.Close();
        // Uses the company that FormShow put in the parameter.
        Q_Parametro_Compra.Open();
        // Taken from the row being edited, so a CAR number just typed is used even before the
        // property is saved.
        const QString car = texto(Q_PropriedadeRural, "NUMERO_CAR");
        const QString unidade = texto(Q_Parametro_Compra, "NICEPLANET_CODIGO_UNIDADE");
        // Goes through an integer because QString::number on a double keeps six significant digits
        // by default: 1234567 would come out as "1.23457e+06".
        const QString id = QString::number(qint64(IdPropriedade()));
        // The query sorts by key descending, so the first row is the latest request, and it alone
        // decides which of the two uses applies.
        q.First();
        if (propriedade::SolicitacaoPendente(!q.IsEmpty(), texto(q, "SITUACAO_SOLICITACAO"))) {
            // Passing the stored ID_SOLICITACAO is what makes this a question about an existing
            // request; the other branch passes an empty string in its place.
            const TMonitoramento m =
                api.obterMonitoramento(car, unidade, QStringLiteral("0"), texto(q, "ID_SOLICITACAO"), true,
                                       QStringLiteral("0"), QStringLiteral(" "), id);
            // An answer without a request number leaves the stored row as it was.
            if (!m.idSolicitacao.isEmpty()) {
                q.Edit();
                q.FieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).SetAsString(m.status_solicitacao);
                q.FieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).SetAsString(m.status_solicitacao_descricao);
                q.FieldByName(QStringLiteral("ID_SOLICITACAO")).SetAsString(m.idSolicitacao);
                gravaTexto(q.FieldByName(QStringLiteral("MENSAGEM")), m.smessage);
                // "2" is the state the query shows as 'Respondida'. Before it there is no result,
                // so the conclusion, the monitoring number and the result columns are not touched;
                // gravaResultado would clear them with the empty texts of the answer.
                if (m.status_solicitacao == u"2") {
                    gravaData(q.FieldByName(QStringLiteral("DATA_CONCLUSAO")), m.data_conclusao);
                    gravaTexto(q.FieldByName(QStringLiteral("ID_MONITORAMENTO")), m.monitoramento);
                    gravaTexto(q.FieldByName(QStringLiteral("SITUACAO_MONITORAMENTO")), m.status_monitoramento);
                    q.FieldByName(QStringLiteral("DESCRICAO_MONITORAMENTO"))
                        .SetAsString(m.status_monitoramento_descricao);
                    gravaResultado(q, m);
                }
                q.Post();
                // Q_Monitoramento has no AfterPost handler, unlike the distances and the
                // documents, so the change must be sent explicitly.
                aplica(q);
            }
        } else {
            // The dialog is reused from one request to the next; this puts it back on "Normal", so
            // an earlier "Urgente" is not carried over.
            F_Prioridade->SetPrioridade(0);
            ShowModal(*F_Prioridade);
            // Closing the dialog in any other way than by its request button leaves this false,
            // and nothing is sent.
            if (F_Prioridade->vConfirmaSolicitacao) {
                const TMonitoramento m =
                    api.obterMonitoramento(car, unidade, QStringLiteral("0"), QString(), true,
                                           F_Prioridade->Prioridade(), F_Prioridade->Observacao(), id);
                // A row is added just when the service gave a state and the request number is not
                // "0"; otherwise the history keeps no trace of the attempt.
                if (!m.status_solicitacao.isEmpty() && m.idSolicitacao != u"0") {
                    // Append also runs Q_MonitoramentoNewRecord, which gives the row its key, the
                    // property and the user; the lines below add what the answer brought.
                    q.Append();
                    gravaTexto(q.FieldByName(QStringLiteral("ID_SOLICITACAO")), m.idSolicitacao);
                    q.FieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).SetAsString(m.status_solicitacao_descricao);
                    q.FieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).SetAsString(m.status_solicitacao);
                    // The database server's clock, so that requests from different workstations
                    // can be compared.
                    q.FieldByName(QStringLiteral("DATA_SOLICITACAO")).SetAsDateTime(PegaDataServidor());
                    gravaTexto(q.FieldByName(QStringLiteral("MENSAGEM")), m.smessage);
                    // Stores whatever the answer already carries; texts and dates it lacks become
                    // null. The conclusion date and the monitoring number are not set here: the
                    // pending branch writes them on a later click, once the request is answered.
                    gravaResultado(q, m);
                    q.Post();
                    aplica(q);
                }
            }
        }
    } catch (...) {
        // The list is refreshed before the error goes on, so the form is left in a consistent
        // state when the message appears.
        fim();
        throw;
    }
    fim();
}

// Describes the latest request in the button's tooltip. It moves the monitoring grid to its first
// row on the way. A request without an answer has no ID_MONITORAMENTO yet, so the rule gets an
// empty text for it, and likewise when there is no request at all.
void TF_PropriedadeRuralDetalhe::AtualizaHintMonitoramento()
{
    TQuery& q = Q_Monitoramento;
    const bool tem = q.Active() && !q.IsEmpty();
    if (tem)
        q.First();
    btnMonitoramento->setToolTip(propriedade::HintMonitoramento(tem, tem ? texto(q, "ID_MONITORAMENTO") : QString()));
}

namespace {

// A demo property opened as a list of its own would open it, on its
// distances or, asked for, on its production system.
class PropriedadeDemonstracao final : public TF_PropriedadeRuralDetalhe {
public:
    // Splits the record at the colon: "12:producao" opens property 12 on the production system,
    // "12" opens it on its distances, and an empty text opens property 1. QStringList::value gives
    // an empty string when the second part is missing, so no length check is needed. Text that is
    // not a number becomes 0.
    explicit PropriedadeDemonstracao(const QString& registro)
    {
        const QStringList partes = registro.split(QLatin1Char(':'));
        m_producao = partes.value(1) == u"producao";
        const QString id = partes.value(0);
        Q_PropriedadeRural.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .SetAsFloat(id.isEmpty() ? 1 : id.toDouble());
        Q_PropriedadeRural.Open();
        // A missing property stops the construction here, before an empty form could be shown.
        if (Q_PropriedadeRural.IsEmpty())
            throw Exception(QStringLiteral("Propriedade rural ") + registro + QStringLiteral(" não encontrada"));
        // Making the property its own list is what tells the base class there is no separate row:
        // abrePropriedade, gravaPropriedade and the save inside the distance BeforePost all step
        // aside for it.
        MainTable = &Q_PropriedadeRural;
        // abrePropriedade returns at once in this setup, so the row has to be put in edit here.
        Q_PropriedadeRural.Edit();
    }

    void FormShow() override
    {
        // The inherited FormShow ends up on the general page, so the wanted page can be chosen
        // just after it. The change goes through PageControl1Change, which for the production
        // system also selects its first inner page.
        TF_PropriedadeRuralDetalhe::FormShow();
        PageControl1->setCurrentWidget(m_producao ? tsCaracterizacao : tsDistancia);
    }

private:
    bool m_producao = false;
};

}  // namespace

}  // namespace zelva

// Registers the form so that it can be opened by itself from a record code. The factory builds the
// subclass above, since the plain form expects an opener to supply MainTable.
ZELVA_SCREEN(TF_PropriedadeRuralDetalhe,
             {.caption = "Detalhes das Propriedades Rurais",
              .openedBy = "os botões da aba de propriedades rurais do cliente",
              .record = "o código da propriedade rural, seguido de \":producao\" para abrir no sistema produtivo; sem "
                        "ele, 1"},
             [](const QString& registro) { return std::make_unique<zelva::PropriedadeDemonstracao>(registro); })
