/*
 * Runs the screen that manages electronic fiscal documents: a declarative table describes its
 * queries, controls and handlers, and the constructor binds them to the members and wires the
 * sending helpers. A caller enters through a gerenciar method, whose preparar half leaves one tab
 * visible, loads the rows and reads the company's parameters before the dialog is shown; the
 * visible tab then decides which documents every button acts on. Ticked rows travel through
 * numbered key lists in ZELVA.CLAUSULA_IN, from which the selection query is reopened. Follow-up
 * work after a send or a resolve runs as named steps looked up in ganchosPasso, in an order fixed
 * here. Progress and failures end in the coloured log. The last part registers the screen with the
 * manager factory and with the screen registry, which can open it from a text record.
 */
#include "edoc/server/U_eDoc.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

#include "edoc/common/GerenciadorEdoc.h"
#include "edoc/server/BoletosAposAutorizacao.h"
#include "edoc/server/ChecagensEdoc.h"
#include "edoc/server/ConsultasMDFe.h"
#include "edoc/server/DocumentosFinanceiros.h"
#include "edoc/server/LayoutExpedicao.h"
#include "edoc/server/NotaFiscalEdoc.h"
#include "edoc/server/PreferenciasImpressao.h"
#include "edoc/server/ServicosAposEmissao.h"
#include "edoc/server/U_eDocObservacao.h"
#include "edoc/server/ValePallet.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/SqlRoutines.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/SessionRights.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

using forms::Event;
using forms::Kind;

// datasetAtivo compares vIdentificador with this text before it accepts Q_NotasDestinadas as the
// screen's data, so it has to match, letter by letter, what the opener passes to
// fncSetIdentificador.
const QString kIdentificadorNotaEntrada = QStringLiteral("Ex_F_Nota_Entrada_Novo");
// Shown by the preparar methods when their query comes back empty; they then answer false and the
// dialog is not opened.
const QString kSemDocumento = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");
// Height given by prepararNFe when the company issues NF-e and Panel1, with the operations, is on
// show.
constexpr int kAlturaComPainel = 605;
// Height the constructor starts from. When Panel1 is hidden its size hint is taken off this value:
// with a hint of 250 the screen ends up 607 - 250 = 357 high.
constexpr int kAlturaTela = 607;

// The columns every note list of the screen reads.
#define ZELVA_EDOC_COLUNAS_NOTA                                                                                  \
    "N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.SERIE, N.ESPECIE, N.SITUACAO,\n"                                    \
    "       SUBSTR(ZELVA_NFE.DESCRICAO_SITUACAO(N.SITUACAO), 1, 100) SITUACAO_NOTA, N.CHAVE_ACESSO, N.ORIGEM,\n" \
    "       N.CODIGO_EMPRESA, N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA, N.VALOR_TOTAL, N.FORMA_EMISSAO, "            \
    "N.TIPO_DOCUMENTO,\n"                                                                                        \
    "       N.NUMERO_PROTOCOLO, N.DATA_AUTORIZACAO, N.ID_ENTIDADE_DEST, E.RAZAO_SOCIAL NOME_DEST,\n"             \
    "       N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_ROMANEIO\n"

// The CT-e of trips as the trip page lists them: ticked while they may be
// sent, with their category, insurance endorsement and emitter.
#define ZELVA_EDOC_COLUNAS_VIAGEM                                                                                   \
    "CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END SEL,\n"               \
    "       C.MODELO, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO, C.SITUACAO,\n"                                        \
    "       SUBSTR(ZELVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) DESCRICAO_SITUACAO,\n"                 \
    "       CC.DESCRICAO CATEGORIA, D.RAZAO_SOCIAL DESTINATARIO, C.DATA_EMISSAO, C.VALOR_TOTAL_CARGA,\n"            \
    "       NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL, C.USUARIO_CRIACAO,\n"            \
    "       C.FORMA_EMISSAO, ZELVA.SO_NUMERO(EM.CNPJ) CNPJ, C.CODIGO_EMPRESA,\n"                                    \
    "       SUBSTR(ZELVA_NFE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO, C.ID_CTE, CV.ID_CTE_VIAGEM,\n" \
    "       NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL, S.NUMERO_AVERBACAO,\n"                                    \
    "       DECODE(S.SITUACAO_AVERBACAO, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc') SITUACAO_AVERBACAO\n"                \
    "  FROM ZELVA_FIS.CTE_VIAGEM CV\n"                                                                              \
    "  JOIN ZELVA_FIS.CTE C ON C.ID_CTE = CV.ID_CTE\n"                                                              \
    "  JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"                                         \
    "  LEFT JOIN ZELVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"                          \
    "  LEFT JOIN ZELVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = C.DESTINATARIO_ID_ENTIDADE\n"                              \
    "  LEFT JOIN ZELVA_FIS.CTE_SEGURO S ON S.ID_CTE_SEGURO =\n"                                                     \
    "       (SELECT MIN(S1.ID_CTE_SEGURO) FROM ZELVA_FIS.CTE_SEGURO S1 WHERE S1.ID_CTE = C.ID_CTE)\n"

// clang-format off
const forms::FormDeclaration kEdoc{
    .name = "F_eDoc",
    .caption = "Gerenciador e-Doc",
    .datasets = {
        {.name = "Q_NFe", .sql = "SELECT /*PRG# 9100*/ " ZELVA_EDOC_COLUNAS_NOTA
                                 "     , N.JUSTIFICATIVA_CANCELAMENTO, N.SEQUENCIAL_NOTA_ENTRADA\n"
                                 "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
                                 "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"
                                 " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL", .params = "ID_NOTA_FISCAL"},
        {.name = "Q_Romaneio", .sql = "SELECT /*PRG# 9100*/ 0 SEL, " ZELVA_EDOC_COLUNAS_NOTA
                                      "     , DECODE(NVL(R.REENTREGA, 0), 1, 'Sim', 'Não') REENTREGA, NS.SEQUENCIAL_PEDIDO,\n"
                                      "       (SELECT COUNT(*) FROM ZELVA_NFE.NOTA_FISCAL N2 WHERE N2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                                      "           AND NVL(R.REENTREGA, 0) = 1) QTDE_REENTREGA\n"
                                      "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
                                      "  JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
                                      "  LEFT JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                                      "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"
                                      " WHERE N.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 14)\n"
                                      " ORDER BY N.SEQUENCIAL_ROMANEIO, N.NUMERO_DOCUMENTO", .cachedUpdates = true},
        {.name = "Q_OrdemCompra", .sql = "SELECT /*PRG# 9100*/ 0 SEL, " ZELVA_EDOC_COLUNAS_NOTA
                                         "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
                                         "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"
                                         " WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
                                         " ORDER BY N.TIPO_DOCUMENTO, N.NUMERO_DOCUMENTO",
         .params = "ID_ORDEM_COMPRA_GADO", .cachedUpdates = true},
        {.name = "Q_NFSe", .sql = "SELECT /*PRG# 9100*/ DECODE(N.SITUACAO, 'P', 1, 'D', 1, 0) SEL, M.CODIGO MODELO, N.ESPECIE, N.SERIE,\n"
                                  "       N.NUMERO_DOCUMENTO, SUBSTR(ZELVA_NFE.DESCRICAO_SITUACAO(N.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
                                  "       SUBSTR(ZELVA_NFE.DESCRICAO_FORMA_EMISSAO(N.FORMA_EMISSAO), 1, 100) MODO, N.CATEGORIA,\n"
                                  "       N.ID_ENTIDADE_DEST, E.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, E.RAZAO_SOCIAL NOME_DEST,\n"
                                  "       N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA, N.VALOR_TOTAL, N.DATA_CRIACAO CRIACAO, N.ID_NOTA_FISCAL,\n"
                                  "       N.CHAVE_ACESSO, N.SITUACAO, N.CODIGO_EMPRESA, N.TIPO_DOCUMENTO, N.FORMA_EMISSAO,\n"
                                  "       N.SEQUENCIAL_NOTA_SAIDA, N.USUARIO_CRIACAO, T.SEQUENCIAL_TITULO_RECEBER,\n"
                                  "       T.LINHA_DIGITAVEL_BOLETO LINHA_DIGITAVEL\n"
                                  "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
                                  "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"
                                  "  LEFT JOIN ZELVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
                                  "  LEFT JOIN ZELVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER =\n"
                                  "       (SELECT MIN(T2.SEQUENCIAL_TITULO_RECEBER) FROM ZELVA_FIN.TITULO_RECEBER T2\n"
                                  "         WHERE T2.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
                                  " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)\n"
                                  " ORDER BY N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO", .params = "CHAVE", .cachedUpdates = true},
        {.name = "Q_NFeSelecionada", .sql = "SELECT /*PRG# 9100*/ N.ID_NOTA_FISCAL, N.SERIE, N.ESPECIE, N.NUMERO_DOCUMENTO, N.SITUACAO,\n"
                                            "       N.CHAVE_ACESSO, SUBSTR(ZELVA_NFE.DESCRICAO_SITUACAO(N.SITUACAO), 1, 100) DESCRICAO_SITUACAO,\n"
                                            "       SUBSTR(ZELVA_NFE.DESCRICAO_FORMA_EMISSAO(N.FORMA_EMISSAO), 1, 100) DESCRICAO_FORMA_EMISSAO,\n"
                                            "       E.RAZAO_SOCIAL NOME_DEST, N.ID_ENTIDADE_DEST, N.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA,\n"
                                            "       N.TIPO_DOCUMENTO, N.FORMA_EMISSAO, EM.RAZAO_SOCIAL NOME_EMPRESA, EM.CIDADE CIDADE_EMPRESA,\n"
                                            "       N.CODIGO_EMPRESA, NVL(P.NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA,\n" ZELVA_EDOC_COLUNAS_CANCELAMENTO
                                            "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
                                            "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"
                                            "  LEFT JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
                                            "  LEFT JOIN ZELVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n" ZELVA_EDOC_JUNCAO_CANCELAMENTO
                                            " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)\n"
                                            " ORDER BY N.DATA_CRIACAO, N.SERIE, N.ESPECIE, N.NUMERO_DOCUMENTO", .cachedUpdates = true},
        {.name = "Q_Parametros", .sql = "SELECT /*PRG# 9100*/ P.CODIGO_EMPRESA, P.EDOC_GRUPO, P.QTD_DIAS_NOTIFICACAO,\n"
                                        "       P.EDOC_MOTIVOS_CONTINGENCIA, P.IDENTIFICACAO_AMBIENTE_NFE\n"
                                        "  FROM ZELVA_NFE.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA", .params = "CODIGO_EMPRESA"},
        {.name = "Q_ParametrosVendas", .sql = "SELECT /*PRG# 9100*/\n"
                                              "       CASE WHEN P.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND P.LAYOUT_INTEGRACAO = 'R' THEN 1 ELSE 0 END\n"
                                              "         UTILIZA_MONITORAMENTO_VIAGEM,\n"
                                              "       P.UTILIZA_MONITORAMENTO_VIAGEM MONITORAMENTO_VIAGEM, P.LAYOUT_INTEGRACAO,\n"
                                              "       P.IMPRIME_RECIBO_PGTO_ENTREGA, P.UTILIZA_NFE, P.INTEGRA_SAFE_TRACE,\n"
                                              "       P.NAO_ENVIAR_TRANSP_OP_INTERMUN, P.ID_DOCUMENTO_TERMO_COMPROMISSO, E.TIPO_PESSOA\n"
                                              "  FROM ZELVA_FIS.EMPRESA E\n"
                                              "  LEFT JOIN ZELVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
                                              " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA", .params = "CODIGO_EMPRESA"},
        {.name = "Q_UsuarioPreferencias", .sql = kSqlPreferenciasUsuario, .update = "UPD_Q_UsuarioPreferencias",
         .insertSql = "INSERT INTO ZELVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)\n"
                      "VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)",
         // The entity is the table's key: a row kept before it had an id
         // takes one on its next save.
         .modifySql = "UPDATE ZELVA.USUARIO_PREFERENCIAS SET ID_USUARIO_PREFERENCIAS = :ID_USUARIO_PREFERENCIAS,\n"
                      "       UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC, IMPRESSORA = :IMPRESSORA\n"
                      " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
         .cachedUpdates = true},
        {.name = "Q_Observacoes", .sql = "SELECT /*PRG# 9100*/ 'ne' TIPO, N.OBSERVACOES_ADICIONAIS OBSERVACOES, N.ID_NOTA_FISCAL ID_DOCUMENTO\n"
                                         "  FROM ZELVA_MAT.NOTA_ENTRADA N WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
                                         "UNION ALL\n"
                                         "SELECT 'ns' TIPO, S.OBSERVACOES_CORPO OBSERVACOES, S.ID_NOTA_FISCAL ID_DOCUMENTO\n"
                                         "  FROM ZELVA_MAT.NOTA_SAIDA S WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
                                         "UNION ALL\n"
                                         "SELECT 'ct' TIPO, C.OBSERVACOES_GERAIS OBSERVACOES, C.ID_CTE ID_DOCUMENTO\n"
                                         "  FROM ZELVA_FIS.CTE C WHERE C.ID_CTE = :ID_CTE\n"
                                         "UNION ALL\n"
                                         "SELECT 'mdf' TIPO, M.INFORMACAO_COMPLEMENTAR OBSERVACOES, M.ID_MDFE ID_DOCUMENTO\n"
                                         "  FROM ZELVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE",
         .params = "ID_NOTA_FISCAL;ID_CTE;ID_MDFE", .cachedUpdates = true},
        {.name = "Q_Cte", .sql = "SELECT /*PRG# 9100*/ CASE WHEN C.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,\n"
                                 "       C.MODELO, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO, C.SITUACAO,\n"
                                 "       SUBSTR(ZELVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) DESCRICAO_SITUACAO,\n"
                                 "       D.RAZAO_SOCIAL DESTINATARIO, C.DATA_EMISSAO, C.VALOR_TOTAL_CARGA,\n"
                                 "       NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL, C.FORMA_EMISSAO,\n"
                                 "       SUBSTR(ZELVA_NFE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO,\n"
                                 "       ZELVA.SO_NUMERO(EM.CNPJ) CNPJ, C.CODIGO_EMPRESA, C.ID_CTE, C.CHAVE_ACESSO,\n"
                                 "       NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO\n"
                                 "  FROM ZELVA_FIS.CTE C\n"
                                 "  JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                                 "  LEFT JOIN ZELVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = C.DESTINATARIO_ID_ENTIDADE\n"
                                 " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 15)\n"
                                 " ORDER BY C.NUMERO_DOCUMENTO", .cachedUpdates = true},
        {.name = "Q_Viagem", .sql = "SELECT /*PRG# 9100*/ " ZELVA_EDOC_COLUNAS_VIAGEM
                                    " WHERE CV.ID_CTE_VIAGEM IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 14)\n"
                                    " ORDER BY C.NUMERO_DOCUMENTO", .cachedUpdates = true},
        {.name = "Q_ViagemCteNfe", .sql = "SELECT /*PRG# 9100*/ " ZELVA_EDOC_COLUNAS_VIAGEM
                                          " WHERE CV.ID_CTE_VIAGEM IN (SELECT VP.ID_CTE_VIAGEM\n"
                                          "                              FROM ZELVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
                                          "                              JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
                                          "                             WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
                                          " ORDER BY C.NUMERO_DOCUMENTO", .params = "SEQUENCIAL_ROMANEIO", .cachedUpdates = true},
        {.name = "Q_VerificaFat_NFe_CTe", .sql = "SELECT /*PRG# 9100*/ VP.ID_CTE_VIAGEM\n"
                                                 "  FROM ZELVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
                                                 "  JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
                                                 "  JOIN ZELVA_FIS.CTE_VIAGEM CV ON CV.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
                                                 " WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                                 "   AND CV.ID_CTE IS NOT NULL\n"
                                                 " ORDER BY VP.ID_CTE_VIAGEM", .params = "SEQUENCIAL_ROMANEIO"},
        {.name = "Q_VerificaControle", .sql = "SELECT /*PRG# 9100*/ C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_SAIDA,\n"
                                              "       C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, C.UNIDADES_UTILIZADAS\n"
                                              "  FROM ZELVA_VEN.CONTROLE_ICMSST_RETIDO C\n"
                                              " WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA", .params = "P_NOTA_SAIDA"},
        {.name = "Q_MDFe", .sql = kSqlMDFe, .cachedUpdates = true},
        {.name = "Q_MDFeSelecionado", .sql = kSqlMDFeSelecionado},
        {.name = "Q_MDFeRomaneioViagem", .sql = kSqlMDFeRomaneioViagem, .params = "SEQUENCIAL_ROMANEIO;ID_CTE_VIAGEM", .cachedUpdates = true},
        {.name = "Q_VerificaFatVia_MDFe", .sql = kSqlVerificaFatViaMDFe, .params = "SEQUENCIAL_ROMANEIO;ID_CTE_VIAGEM"},
        {.name = "Q_ValePallet", .sql = kSqlValePallet, .params = "ID_NOTA_FISCAL"},
        {.name = "Q_CTeSelecionado", .sql = "SELECT /*PRG# 9140*/ C.ID_CTE, C.SERIE, C.ESPECIE, C.NUMERO_DOCUMENTO, C.SITUACAO, C.CHAVE_ACESSO,\n"
                                            "       SUBSTR(ZELVA_NFE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
                                            "       SUBSTR(ZELVA_NFE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO,\n"
                                            "       C.REMETENTE_ID_ENTIDADE, REM.RAZAO_SOCIAL NOME_REMETENTE,\n"
                                            "       C.EXPEDIDOR_ID_ENTIDADE, EXP.RAZAO_SOCIAL NOME_EXPEDIDOR,\n"
                                            "       C.RECEBEDOR_ID_ENTIDADE, REC.RAZAO_SOCIAL NOME_RECEBEDOR,\n"
                                            "       C.DESTINATARIO_ID_ENTIDADE, DES.RAZAO_SOCIAL NOME_DESTINATARIO,\n"
                                            "       C.TOMADOR_ID_ENTIDADE, TOM.RAZAO_SOCIAL NOME_TOMADOR,\n"
                                            "       C.FORMA_EMISSAO, C.TOMADOR_PAPEL, C.CODIGO_EMPRESA, EM.RAZAO_SOCIAL EMITENTE_RAZAO_SOCIAL,\n"
                                            "       EM.CIDADE || ' - ' || EM.UF EMITENTE_CIDADE,\n"
                                            "       DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,\n"
                                            "              2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE,\n"
                                            "              4, C.TOMADOR_ID_ENTIDADE) ID_ENTIDADE_EMAIL,\n"
                                            "       (SELECT MIN(NS.ID_NOTA_FISCAL) FROM ZELVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
                                            "          JOIN ZELVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
                                            "         WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO) ID_NOTA_FISCAL,\n"
                                            "       (SELECT MIN(E.ID_ENTIDADE) FROM ZELVA_VEN.ENTIDADE E\n"
                                            "         WHERE ZELVA.SO_NUMERO(E.CNPJ_CPF) = ZELVA.SO_NUMERO(EM.CNPJ)) EMITENTE_ID_ENTIDADE,\n"
                                            "       C.SEQUENCIAL_CARTA_FRETE, NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,\n"
                                            // A letter with a print record was printed.
                                            "       CASE WHEN EXISTS (SELECT 1 FROM ZELVA_FIS.CTE_CARTA_FRETE CF\n"
                                            "                           JOIN ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO CE\n"
                                            "                             ON CE.ID_CTE_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE\n"
                                            "                          WHERE CF.ID_CTE = C.ID_CTE) THEN 1 ELSE 0 END IMPRESSA,\n"
                                            "       CAST(NULL AS VARCHAR2(60)) LINHA_DIGITAVEL, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO,\n"
                                            "       NVL(CC.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA,\n"
                                            // The cancellation dialog's columns: a CT-e ships nothing with the reader.
                                            "       0 QTD_ITENS_LEITOR, 0 SEQUENCIAL_PEDIDO, 0 ID_RECEPCAO_PRODUTO, 0 SEQUENCIAL_PEDIDO_DESTINO,\n"
                                            "       0 FINALIZADA_TRANFERENCIA_PEDIDO, 0 BOTAO_TRANFERENCIA_PEDIDO\n"
                                            "  FROM ZELVA_FIS.CTE C\n"
                                            "  JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                                            "  LEFT JOIN ZELVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
                                            "  LEFT JOIN ZELVA_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = C.REMETENTE_ID_ENTIDADE\n"
                                            "  LEFT JOIN ZELVA_VEN.ENTIDADE EXP ON EXP.ID_ENTIDADE = C.EXPEDIDOR_ID_ENTIDADE\n"
                                            "  LEFT JOIN ZELVA_VEN.ENTIDADE REC ON REC.ID_ENTIDADE = C.RECEBEDOR_ID_ENTIDADE\n"
                                            "  LEFT JOIN ZELVA_VEN.ENTIDADE DES ON DES.ID_ENTIDADE = C.DESTINATARIO_ID_ENTIDADE\n"
                                            "  LEFT JOIN ZELVA_VEN.ENTIDADE TOM ON TOM.ID_ENTIDADE = C.TOMADOR_ID_ENTIDADE\n"
                                            " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)\n"
                                            " ORDER BY C.NUMERO_DOCUMENTO", .cachedUpdates = true},
    },
    .dataSources = {{.name = "DS_NFe", .dataset = "Q_NFe"},
                    {.name = "DS_Romaneio", .dataset = "Q_Romaneio"},
                    {.name = "DS_OrdemCompra", .dataset = "Q_OrdemCompra"},
                    {.name = "DS_NFSe", .dataset = "Q_NFSe"},
                    {.name = "DS_Observacoes", .dataset = "Q_Observacoes"},
                    {.name = "DS_Viagem", .dataset = "Q_Viagem"},
                    {.name = "DS_Cte", .dataset = "Q_Cte"},
                    {.name = "DS_MDFe", .dataset = "Q_MDFe"}},
    .controls = {
        {.name = "PageControl1", .kind = Kind::PageControl, .row = 0},
        {.name = "TabSheetNFe", .kind = Kind::Page, .parent = "PageControl1", .caption = "NFe", .grid = true},
        {.name = "TabSheetCTe", .kind = Kind::Page, .parent = "PageControl1", .caption = "CTe"},
        {.name = "DBTVCte", .kind = Kind::TableView, .parent = "TabSheetCTe", .row = 0, .dataSource = "DS_Cte"},
        {.name = "btnAverbarSeguro", .kind = Kind::Button, .parent = "TabSheetCTe", .row = 1, .caption = "Averbar Seguro", .width = 110, .pushRight = true},
        {.name = "TabSheetNFSe", .kind = Kind::Page, .parent = "PageControl1", .caption = "NFSe"},
        {.name = "TabSheetRomaneio", .kind = Kind::Page, .parent = "PageControl1", .caption = "Romaneio"},
        {.name = "TabSheetOrdemCompra", .kind = Kind::Page, .parent = "PageControl1", .caption = "Ordem de Compra"},
        {.name = "TabSheetViagem", .kind = Kind::Page, .parent = "PageControl1", .caption = "Viagem"},
        {.name = "TabSheetMDFe", .kind = Kind::Page, .parent = "PageControl1", .caption = "MDFe"},
        {.name = "DBTVMDFe", .kind = Kind::TableView, .parent = "TabSheetMDFe", .row = 0, .dataSource = "DS_MDFe"},
        {.name = "TabSheetDFe", .kind = Kind::Page, .parent = "PageControl1", .caption = " DFe "},
        {.name = "DBTextNumero", .kind = Kind::Text, .parent = "TabSheetNFe", .row = 0, .column = 1, .dataSource = "DS_NFe", .field = "NUMERO_DOCUMENTO", .caption = "Número", .width = 120},
        {.name = "DBTextSerie", .kind = Kind::Text, .parent = "TabSheetNFe", .row = 0, .column = 3, .dataSource = "DS_NFe", .field = "SERIE", .caption = "Série", .width = 60},
        {.name = "DBTextSituacao", .kind = Kind::Text, .parent = "TabSheetNFe", .row = 1, .column = 1, .dataSource = "DS_NFe", .field = "SITUACAO_NOTA", .caption = "Situação", .width = 200},
        {.name = "DBTextValor", .kind = Kind::Text, .parent = "TabSheetNFe", .row = 1, .column = 3, .dataSource = "DS_NFe", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 120, .alignRight = true},
        {.name = "DBTextDestinatario", .kind = Kind::Text, .parent = "TabSheetNFe", .row = 2, .column = 1, .dataSource = "DS_NFe", .field = "NOME_DEST", .caption = "Destinatário", .columnSpan = 3},
        {.name = "DBText4", .kind = Kind::Text, .parent = "TabSheetNFe", .row = 3, .column = 1, .dataSource = "DS_NFe", .field = "CHAVE_ACESSO", .caption = "Chave de Acesso", .columnSpan = 3, .hint = "Clique para copiar a chave de acesso"},
        {.name = "GroupBoxCancelamento", .kind = Kind::GroupBox, .parent = "TabSheetNFe", .row = 4, .column = 0, .caption = "Cancelamento", .columnSpan = 4},
        {.name = "DBTextJustificativa", .kind = Kind::Text, .parent = "GroupBoxCancelamento", .row = 0, .dataSource = "DS_NFe", .field = "JUSTIFICATIVA_CANCELAMENTO", .caption = "Justificativa"},
        {.name = "cxGridNFSeDBTb", .kind = Kind::TableView, .parent = "TabSheetNFSe", .row = 0, .dataSource = "DS_NFSe"},
        {.name = "DBTVRomaneio", .kind = Kind::TableView, .parent = "TabSheetRomaneio", .row = 0, .dataSource = "DS_Romaneio"},
        {.name = "btnObservacoesRomaneio", .kind = Kind::Button, .parent = "TabSheetRomaneio", .row = 1, .caption = "Observações", .width = 110, .pushRight = true},
        {.name = "DBTVOrdemCompra", .kind = Kind::TableView, .parent = "TabSheetOrdemCompra", .row = 0, .dataSource = "DS_OrdemCompra"},
        {.name = "btnObservacoesCompraGado", .kind = Kind::Button, .parent = "TabSheetOrdemCompra", .row = 1, .caption = "Observações", .width = 110, .pushRight = true},
        {.name = "DBTVViagem", .kind = Kind::TableView, .parent = "TabSheetViagem", .row = 0, .dataSource = "DS_Viagem"},
        {.name = "btnObservacaoMDFe", .kind = Kind::Button, .parent = "TabSheetMDFe", .row = 1, .caption = "Observações", .width = 110, .pushRight = true},
        {.name = "btnObservacoesViagem", .kind = Kind::Button, .parent = "TabSheetViagem", .row = 1, .caption = "Observações", .width = 110, .pushRight = true},
        {.name = "btnAverbarSeguroManual", .kind = Kind::Button, .parent = "TabSheetViagem", .row = 1, .caption = "Averbar Seguro", .width = 110},
        {.name = "btnDesfazerFaturamentoCTe", .kind = Kind::Button, .parent = "TabSheetViagem", .row = 1, .caption = "Desfazer Manifestação", .width = 150},
        {.name = "Panel4", .kind = Kind::Panel, .row = 1, .flat = true},
        {.name = "b_SelecionarTodos", .kind = Kind::Button, .parent = "Panel4", .row = 0, .caption = "Selecionar Todos", .width = 120},
        {.name = "b_DesmarcarTodos", .kind = Kind::Button, .parent = "Panel4", .row = 0, .caption = "Desmarcar Todos", .width = 120},
        {.name = "b_InverterSelecao", .kind = Kind::Button, .parent = "Panel4", .row = 0, .caption = "Inverter Seleção", .width = 120},
        {.name = "btnExportaRomaneioExcel", .kind = Kind::Button, .parent = "Panel4", .row = 0, .caption = "Exportar Excel", .width = 120, .pushRight = true},
        {.name = "pnlVerificaCertificado", .kind = Kind::Panel, .row = 2, .flat = true},
        {.name = "lblInfoCertificado", .kind = Kind::Label, .parent = "pnlVerificaCertificado", .row = 0},
        {.name = "lblInfoDataCertificado", .kind = Kind::Label, .parent = "pnlVerificaCertificado", .row = 0, .pushRight = true},
        {.name = "pnlAlerta", .kind = Kind::Panel, .row = 3, .flat = true},
        {.name = "lblTextoDocumentosPendentes", .kind = Kind::Label, .parent = "pnlAlerta", .row = 0},
        {.name = "btnContingencia", .kind = Kind::Button, .parent = "pnlAlerta", .row = 0, .caption = "EPEC", .width = 60, .pushRight = true, .hint = "Visualizar e Transmitir Documentos EPEC não Autorizados"},
        {.name = "pnlStatusComunicacaoManager", .kind = Kind::Panel, .row = 6},
        {.name = "MemoMensagemFalhaComunicacao", .kind = Kind::Memo, .parent = "pnlStatusComunicacaoManager", .row = 0, .height = 90},
        {.name = "Pnl_Impressao", .kind = Kind::Panel, .row = 4},
        {.name = "btnImprimeNota", .kind = Kind::Button, .parent = "Pnl_Impressao", .row = 0, .caption = "Imprime", .width = 90},
        {.kind = Kind::Label, .parent = "Pnl_Impressao", .row = 0, .caption = "Cancelamento"},
        {.name = "BtnCancelaIntegral", .kind = Kind::Button, .parent = "Pnl_Impressao", .row = 0, .caption = "Integral", .width = 90},
        {.name = "BtnCancelaFormulario", .kind = Kind::Button, .parent = "Pnl_Impressao", .row = 0, .caption = "Formulário", .width = 90},
        {.name = "btnComprovantePy", .kind = Kind::Button, .parent = "Pnl_Impressao", .row = 0, .caption = "Comprovante", .width = 90},
        {.name = "btnDocumentosPy", .kind = Kind::Button, .parent = "Pnl_Impressao", .row = 0, .caption = "Documentos", .width = 90},
        {.name = "Panel1", .kind = Kind::Panel, .row = 5, .grid = true},
        {.kind = Kind::Label, .parent = "Panel1", .row = 0, .column = 0, .caption = "Operações"},
        {.name = "btnEnvia", .kind = Kind::Button, .parent = "Panel1", .row = 0, .column = 1, .caption = "Envia", .width = 90},
        {.name = "btnResolve", .kind = Kind::Button, .parent = "Panel1", .row = 0, .column = 2, .caption = "Resolve", .width = 90},
        {.name = "btnCancela", .kind = Kind::Button, .parent = "Panel1", .row = 0, .column = 3, .caption = "Cancela", .width = 90},
        {.name = "LblDanfeDacte", .kind = Kind::Label, .parent = "Panel1", .row = 0, .column = 4, .caption = "DANFE"},
        {.name = "btnImprime", .kind = Kind::Button, .parent = "Panel1", .row = 0, .column = 4, .caption = "Imprime", .width = 90},
        {.name = "btnPreview", .kind = Kind::Button, .parent = "Panel1", .row = 0, .column = 5, .caption = "Preview", .width = 90},
        {.name = "btnReenvia", .kind = Kind::Button, .parent = "Panel1", .row = 0, .column = 6, .caption = "Reenvia Email", .width = 100},
        {.name = "btnExporta", .kind = Kind::Button, .parent = "Panel1", .row = 0, .column = 7, .caption = "Exporta XML", .width = 100},
        {.kind = Kind::Label, .parent = "Panel1", .row = 1, .column = 0, .caption = "Extras"},
        {.name = "btnInutiliza", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 1, .caption = "Inutiliza", .width = 90},
        {.name = "btnDocumentos", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 2, .caption = "Documentos", .width = 90},
        {.name = "btnCertificados", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 3, .caption = "Certificados", .width = 90},
        {.name = "btnComprovantes", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 4, .caption = "Comprovantes", .width = 90},
        {.name = "btnEncerra", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 5, .caption = "Encerra", .width = 90},
        {.name = "btnMonitoramento", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 6, .caption = "Monitoramento", .width = 100},
        {.name = "btnTermoCompromisso", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 7, .caption = "Termo Compromisso", .width = 130},
        {.name = "btnDesfazer", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 8, .caption = "Desfazer Faturamento", .width = 140},
        {.name = "btnInserirCondutor", .kind = Kind::Button, .parent = "Panel1", .row = 1, .column = 9, .caption = "Inserir Condutor", .width = 110},
        {.name = "GroupBoxProgresso", .kind = Kind::GroupBox, .parent = "Panel1", .row = 2, .column = 0, .caption = "Progresso", .columnSpan = 6},
        {.name = "RichProgresso", .kind = Kind::Memo, .parent = "GroupBoxProgresso", .row = 0, .height = 110},
        {.name = "GroupBoxGerenciador", .kind = Kind::GroupBox, .parent = "Panel1", .row = 2, .column = 6, .caption = "Gerenciador e-Doc", .grid = true, .columnSpan = 2},
        {.name = "lblAmbiente", .kind = Kind::Label, .parent = "GroupBoxGerenciador", .row = 0, .column = 0},
        {.name = "lblSefaz", .kind = Kind::Label, .parent = "GroupBoxGerenciador", .row = 0, .column = 1},
        {.name = "lblScan", .kind = Kind::Label, .parent = "GroupBoxGerenciador", .row = 1, .column = 0, .columnSpan = 2},
        {.name = "comboModo", .kind = Kind::DropDownList, .parent = "GroupBoxGerenciador", .row = 2, .column = 0, .items = "Normal;FS-DA;EPEC;SVC-AN;SVC-RS"},
        {.name = "btnAtualizaStatus", .kind = Kind::Button, .parent = "GroupBoxGerenciador", .row = 2, .column = 1, .caption = "Atualiza", .width = 70},
        {.name = "GroupBoxMotivoContingencia", .kind = Kind::GroupBox, .parent = "GroupBoxGerenciador", .row = 3, .column = 0, .caption = "Motivo Contingência", .columnSpan = 2},
        {.name = "comboMotivoContingencia", .kind = Kind::ComboBox, .parent = "GroupBoxMotivoContingencia", .row = 0},
        {.name = "CheckUtilizaImpressaoEdoc", .kind = Kind::CheckBox, .parent = "GroupBoxGerenciador", .row = 4, .column = 0, .caption = "Utilizar Gerenciador eDoc"},
        {.name = "ComboBoxImpressoras", .kind = Kind::DropDownList, .parent = "GroupBoxGerenciador", .row = 4, .column = 1, .items = "Impressora Padrão eDoc"},
    },
    .columns = {
        {.grid = "cxGridNFSeDBTb", .field = "SEL", .caption = "Sel.", .width = 34, .checkValues = "1;0"},
        {.grid = "cxGridNFSeDBTb", .field = "MODELO", .caption = "Modelo", .width = 45},
        {.grid = "cxGridNFSeDBTb", .field = "ESPECIE", .caption = "Espécie", .width = 50},
        {.grid = "cxGridNFSeDBTb", .field = "SERIE", .caption = "Série", .width = 40},
        {.grid = "cxGridNFSeDBTb", .field = "NUMERO_DOCUMENTO", .caption = "Número", .width = 70},
        {.grid = "cxGridNFSeDBTb", .field = "SITUACAO_NOTA", .caption = "Situação", .width = 110},
        {.grid = "cxGridNFSeDBTb", .field = "MODO", .caption = "Modo", .width = 70},
        {.grid = "cxGridNFSeDBTb", .field = "CODIGO_ENTIDADE_DEST", .caption = "Código", .width = 60},
        {.grid = "cxGridNFSeDBTb", .field = "NOME_DEST", .caption = "Tomador", .width = 220},
        {.grid = "cxGridNFSeDBTb", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 120},
        {.grid = "cxGridNFSeDBTb", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 90, .format = "#,0.00"},
        {.grid = "cxGridNFSeDBTb", .field = "ID_NOTA_FISCAL", .caption = "ID Nota", .width = 60},
        {.grid = "DBTVRomaneio", .field = "SEL", .caption = "Sel.", .width = 34, .checkValues = "1;0"},
        {.grid = "DBTVRomaneio", .field = "SEQUENCIAL_ROMANEIO", .caption = "Romaneio", .width = 70},
        {.grid = "DBTVRomaneio", .field = "ID_NOTA_FISCAL", .caption = "ID Nota", .width = 60},
        {.grid = "DBTVRomaneio", .field = "NUMERO_DOCUMENTO", .caption = "Número", .width = 70},
        {.grid = "DBTVRomaneio", .field = "SERIE", .caption = "Série", .width = 40},
        {.grid = "DBTVRomaneio", .field = "SITUACAO_NOTA", .caption = "Situação", .width = 110},
        {.grid = "DBTVRomaneio", .field = "NOME_DEST", .caption = "Destinatário", .width = 220},
        {.grid = "DBTVRomaneio", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 90, .format = "#,0.00"},
        {.grid = "DBTVRomaneio", .field = "REENTREGA", .caption = "Reentrega", .width = 65},
        {.grid = "DBTVRomaneio", .field = "CHAVE_ACESSO", .caption = "Chave de Acesso", .width = 300},
        {.grid = "DBTVViagem", .field = "SEL", .caption = "Sel.", .width = 34, .checkValues = "1;0"},
        {.grid = "DBTVViagem", .field = "MODELO", .caption = "Modelo", .width = 45},
        {.grid = "DBTVViagem", .field = "ESPECIE", .caption = "Espécie", .width = 50},
        {.grid = "DBTVViagem", .field = "SERIE", .caption = "Série", .width = 40},
        {.grid = "DBTVViagem", .field = "NUMERO_DOCUMENTO", .caption = "Número", .width = 70},
        {.grid = "DBTVViagem", .field = "DESCRICAO_SITUACAO", .caption = "Situação", .width = 110},
        {.grid = "DBTVViagem", .field = "CATEGORIA", .caption = "Categoria", .width = 120},
        {.grid = "DBTVViagem", .field = "DESTINATARIO", .caption = "Destinatário", .width = 200},
        {.grid = "DBTVViagem", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 95},
        {.grid = "DBTVViagem", .field = "VALOR_TOTAL_CARGA", .caption = "Valor Carga", .width = 90, .format = "#,0.00"},
        {.grid = "DBTVViagem", .field = "VALOR_PRESTACAO_SERVICO_TOTAL", .caption = "Valor Prestação", .width = 95, .format = "#,0.00"},
        {.grid = "DBTVViagem", .field = "USUARIO_CRIACAO", .caption = "Usuário", .width = 80},
        {.grid = "DBTVViagem", .field = "MODO", .caption = "Modo", .width = 70},
        {.grid = "DBTVViagem", .field = "CNPJ", .caption = "CNPJ Emitente", .width = 120},
        {.grid = "DBTVViagem", .field = "NUMERO_AVERBACAO", .caption = "Averbação", .width = 110},
        {.grid = "DBTVViagem", .field = "SITUACAO_AVERBACAO", .caption = "Sit. Averbação", .width = 80},
        {.grid = "DBTVCte", .field = "SEL", .caption = "Sel.", .width = 34, .checkValues = "1;0"},
        {.grid = "DBTVCte", .field = "MODELO", .caption = "Modelo", .width = 45},
        {.grid = "DBTVCte", .field = "ESPECIE", .caption = "Espécie", .width = 50},
        {.grid = "DBTVCte", .field = "SERIE", .caption = "Série", .width = 40},
        {.grid = "DBTVCte", .field = "NUMERO_DOCUMENTO", .caption = "Número", .width = 70},
        {.grid = "DBTVCte", .field = "DESCRICAO_SITUACAO", .caption = "Situação", .width = 110},
        {.grid = "DBTVCte", .field = "DESTINATARIO", .caption = "Destinatário", .width = 200},
        {.grid = "DBTVCte", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 95},
        {.grid = "DBTVCte", .field = "VALOR_TOTAL_CARGA", .caption = "Valor Carga", .width = 90, .format = "#,0.00"},
        {.grid = "DBTVCte", .field = "VALOR_PRESTACAO_SERVICO_TOTAL", .caption = "Valor Prestação", .width = 95, .format = "#,0.00"},
        {.grid = "DBTVCte", .field = "MODO", .caption = "Modo", .width = 70},
        {.grid = "DBTVCte", .field = "CNPJ", .caption = "CNPJ Emitente", .width = 120},
        {.grid = "DBTVCte", .field = "CHAVE_ACESSO", .caption = "Chave de Acesso", .width = 300},
        {.grid = "DBTVMDFe", .field = "SEL", .caption = "Sel.", .width = 34, .checkValues = "1;0"},
        {.grid = "DBTVMDFe", .field = "ESPECIE", .caption = "Espécie", .width = 50},
        {.grid = "DBTVMDFe", .field = "SERIE", .caption = "Série", .width = 40},
        {.grid = "DBTVMDFe", .field = "NUMERO_MDFE", .caption = "Número", .width = 70},
        {.grid = "DBTVMDFe", .field = "DESCRICAO_SITUACAO", .caption = "Situação", .width = 110},
        {.grid = "DBTVMDFe", .field = "MODO", .caption = "Modo", .width = 80},
        {.grid = "DBTVMDFe", .field = "DESCRICAO_TIPO_EMITENTE", .caption = "Tipo Emitente", .width = 180},
        {.grid = "DBTVMDFe", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 120},
        {.grid = "DBTVMDFe", .field = "UF_INICIO", .caption = "UF Início", .width = 55},
        {.grid = "DBTVMDFe", .field = "UF_FIM", .caption = "UF Fim", .width = 55},
        {.grid = "DBTVMDFe", .field = "TOTAL_QUANTIDADE_DOC", .caption = "Documentos", .width = 75},
        {.grid = "DBTVMDFe", .field = "TOTAL_VALOR_MERCADORIA_TRANSP", .caption = "Valor Mercadoria", .width = 105},
        {.grid = "DBTVMDFe", .field = "NUMERO_PROTOCOLO", .caption = "Protocolo", .width = 110},
        {.grid = "DBTVMDFe", .field = "CHAVE_ACESSO", .caption = "Chave de Acesso", .width = 300},
        {.grid = "DBTVOrdemCompra", .field = "SEL", .caption = "Sel.", .width = 34, .checkValues = "1;0"},
        {.grid = "DBTVOrdemCompra", .field = "ID_NOTA_FISCAL", .caption = "ID Nota", .width = 60},
        {.grid = "DBTVOrdemCompra", .field = "NUMERO_DOCUMENTO", .caption = "Número", .width = 70},
        {.grid = "DBTVOrdemCompra", .field = "SERIE", .caption = "Série", .width = 40},
        {.grid = "DBTVOrdemCompra", .field = "TIPO_DOCUMENTO", .caption = "Tipo", .width = 40},
        {.grid = "DBTVOrdemCompra", .field = "SITUACAO_NOTA", .caption = "Situação", .width = 110},
        {.grid = "DBTVOrdemCompra", .field = "NOME_DEST", .caption = "Destinatário", .width = 220},
        {.grid = "DBTVOrdemCompra", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 90, .format = "#,0.00"},
    },
    .handlers = {
        {.control = "b_SelecionarTodos", .handler = "b_SelecionarTodosClick"},
        {.control = "b_DesmarcarTodos", .handler = "b_DesmarcarTodosClick"},
        {.control = "b_InverterSelecao", .handler = "b_InverterSelecaoClick"},
        {.control = "btnEnvia", .handler = "btnEnviaClick"},
        {.control = "btnTermoCompromisso", .handler = "btnTermoCompromissoClick"},
        {.control = "btnMonitoramento", .handler = "btnMonitoramentoClick"},
        {.control = "btnResolve", .handler = "btnResolveClick"},
        {.control = "btnCancela", .handler = "btnCancelaClick"},
        {.control = "btnReenvia", .handler = "btnReenviaClick"},
        {.control = "btnExporta", .handler = "btnExportaClick"},
        {.control = "btnImprime", .handler = "btnImprimeClick"},
        {.control = "btnDocumentos", .handler = "btnDocumentosClick"},
        {.control = "btnImprimeNota", .handler = "btnImprimeNotaClick"},
        {.control = "BtnCancelaIntegral", .handler = "BtnCancelaIntegralClick"},
        {.control = "BtnCancelaFormulario", .handler = "BtnCancelaFormularioClick"},
        {.control = "btnDocumentosPy", .handler = "btnDocumentosPyClick"},
        {.control = "btnExportaRomaneioExcel", .handler = "btnExportaRomaneioExcelClick"},
        {.control = "btnComprovantes", .handler = "btnComprovanteClick"},
        {.control = "btnComprovantePy", .handler = "btnComprovanteClick"},
        {.control = "CheckUtilizaImpressaoEdoc", .handler = "CheckUtilizaImpressaoEdocClick"},
        {.control = "btnCertificados", .handler = "BtnCertificadosClick"},
        {.control = "btnInutiliza", .handler = "btnInutilizaClick"},
        {.control = "btnContingencia", .handler = "btnContingenciaClick"},
        {.control = "btnObservacoesRomaneio", .handler = "btnObservacoesRomaneioClick"},
        {.control = "btnObservacoesCompraGado", .handler = "btnObservacoesCompraGadoClick"},
        {.control = "btnDesfazer", .handler = "btnDesfazerClick"},
        {.control = "btnEncerra", .handler = "btnEncerraClick"},
        {.control = "btnInserirCondutor", .handler = "btnInserirCondutorClick"},
        {.control = "btnObservacaoMDFe", .handler = "btnObservacaoMDFeClick"},
        {.control = "btnPreview", .handler = "btnPreviewClick"},
        {.control = "btnAverbarSeguro", .handler = "btnAverbarSeguroClick"},
        {.control = "btnAverbarSeguroManual", .handler = "btnAverbarSeguroClick"},
        {.control = "btnObservacoesViagem", .handler = "btnObservacoesViagemClick"},
        {.control = "btnDesfazerFaturamentoCTe", .handler = "btnDesfazerFaturamentoCTeClick"},
        {.control = "Q_Cte", .event = Event::AfterOpen, .handler = "Q_ViagemAfterOpen"},
        {.control = "Q_Cte", .event = Event::AfterPost, .handler = "cxGridDBTCTeAvulsoSelPropertiesEditValueChanged"},
        {.control = "Q_Viagem", .event = Event::AfterPost, .handler = "cxGridDBTViagemSelPropertiesEditValueChanged"},
        {.control = "Q_NFe", .event = Event::AfterOpen, .handler = "Q_NFeAfterOpen"},
        {.control = "Q_OrdemCompra", .event = Event::AfterOpen, .handler = "Q_NFeAfterOpen"},
        {.control = "Q_Romaneio", .event = Event::AfterScroll, .handler = "Q_RomaneioAfterScroll"},
        {.control = "Q_Viagem", .event = Event::AfterScroll, .handler = "Q_ViagemAfterScroll"},
        {.control = "Q_Viagem", .event = Event::AfterOpen, .handler = "Q_ViagemAfterOpen"},
        {.control = "Q_MDFe", .event = Event::AfterOpen, .handler = "Q_MDFeAfterOpen"},
        {.control = "Q_ViagemCteNfe", .event = Event::AfterOpen, .handler = "Q_ViagemAfterOpen"},
        {.control = "Q_VerificaControle", .event = Event::BeforeOpen, .handler = "Q_VerificaControleBeforeOpen"},
    },
};
// clang-format on

QColor corDoLog(CorLog cor)
{
    // The colour doubles as the log's severity: exibirLog compares the QColor it receives with the
    // result for Vermelho to decide on the error box, and with black to decide on bold. Changing a
    // shade here is harmless as long as both sides keep asking this function, but a red built by
    // hand elsewhere, with other components, would not count as an error.
    switch (cor) {
    case CorLog::Verde: return QColor(0, 128, 0);
    case CorLog::Vermelho: return QColor(255, 0, 0);
    case CorLog::Preto: break;
    }
    // Preto breaks out of the switch to get here, and so would a value outside the enumeration.
    // The function therefore has a result on every path, and an unknown colour reads as an
    // ordinary line.
    return QColor(Qt::black);
}

}  // namespace

// The helpers keep to one connection and one screen: most receive m_conexao and this object, and
// several also receive m_envio or another helper. C++ initialises members in the order the class
// declares them, whatever the order of this list, so m_conexao and m_envio have to be declared
// before the helpers built on them. While the list runs the widgets do not exist yet, so a
// helper's constructor must not touch them through the reference it is given.
TF_eDoc::TF_eDoc(QWidget* parent)
    : TF_Single_Form5(parent),
      m_conexao(QStringLiteral("Gerenciador e-Doc")),
      m_envio(m_conexao, *this),
      m_envioNFSe(m_conexao, *this, m_envio),
      m_envioNFCe(m_conexao, *this, m_envio),
      m_modosPDV(m_conexao, *this),
      m_operacoesNFCe(m_conexao, m_envioNFCe, m_modosPDV),
      m_operacoesCFe(m_envioNFCe, m_modosPDV),
      m_cancelamento(m_conexao, *this, m_envio),
      m_cartao(*this),
      m_envioCTe(m_conexao, *this),
      m_cancelamentoCTe(m_conexao, *this, m_envioCTe, m_cancelamento.dados),
      m_envioMDFe(m_conexao, *this),
      m_operacoesMDFe(m_conexao, *this)
{
    // Ties the names in kEdoc to the members of the same name: datasets, widgets and the handler
    // methods. Everything below dereferences those widgets, so this has to come first. A control
    // or handler added to the table that the class wants to reach also needs its ZELVA_MEMBER
    // entry here, spelt the same way.
    forms::FormBuilder(kEdoc).Build(*this, {ZELVA_MEMBER(Q_NFe),
                                            ZELVA_MEMBER(Q_Romaneio),
                                            ZELVA_MEMBER(Q_OrdemCompra),
                                            ZELVA_MEMBER(Q_NFeSelecionada),
                                            ZELVA_MEMBER(Q_Parametros),
                                            ZELVA_MEMBER(Q_ParametrosVendas),
                                            ZELVA_MEMBER(Q_UsuarioPreferencias),
                                            ZELVA_MEMBER(UPD_Q_UsuarioPreferencias),
                                            ZELVA_MEMBER(Q_Observacoes),
                                            ZELVA_MEMBER(Q_ValePallet),
                                            ZELVA_MEMBER(Q_NFSe),
                                            ZELVA_MEMBER(DS_NFSe),
                                            ZELVA_MEMBER(cxGridNFSeDBTb),
                                            ZELVA_MEMBER(Q_Viagem),
                                            ZELVA_MEMBER(Q_ViagemCteNfe),
                                            ZELVA_MEMBER(Q_VerificaFat_NFe_CTe),
                                            ZELVA_MEMBER(Q_VerificaControle),
                                            ZELVA_MEMBER(DS_Viagem),
                                            ZELVA_MEMBER(Q_Cte),
                                            ZELVA_MEMBER(DS_Cte),
                                            ZELVA_MEMBER(DBTVCte),
                                            ZELVA_MEMBER(Q_MDFe),
                                            ZELVA_MEMBER(Q_MDFeSelecionado),
                                            ZELVA_MEMBER(Q_MDFeRomaneioViagem),
                                            ZELVA_MEMBER(Q_VerificaFatVia_MDFe),
                                            ZELVA_MEMBER(DS_MDFe),
                                            ZELVA_MEMBER(DBTVMDFe),
                                            ZELVA_MEMBER(btnInserirCondutor),
                                            ZELVA_MEMBER(Q_MDFeAfterOpen),
                                            ZELVA_MEMBER(btnDesfazer),
                                            ZELVA_MEMBER(btnDesfazerClick),
                                            ZELVA_MEMBER(btnObservacaoMDFe),
                                            ZELVA_MEMBER(btnEncerraClick),
                                            ZELVA_MEMBER(btnInserirCondutorClick),
                                            ZELVA_MEMBER(btnObservacaoMDFeClick),
                                            ZELVA_MEMBER(btnPreviewClick),
                                            ZELVA_MEMBER(Q_CTeSelecionado),
                                            ZELVA_MEMBER(btnAverbarSeguro),
                                            ZELVA_MEMBER(btnAverbarSeguroManual),
                                            ZELVA_MEMBER(btnObservacoesViagem),
                                            ZELVA_MEMBER(btnAverbarSeguroClick),
                                            ZELVA_MEMBER(btnObservacoesViagemClick),
                                            ZELVA_MEMBER(btnDesfazerFaturamentoCTe),
                                            ZELVA_MEMBER(btnDesfazerFaturamentoCTeClick),
                                            ZELVA_MEMBER(cxGridDBTCTeAvulsoSelPropertiesEditValueChanged),
                                            ZELVA_MEMBER(cxGridDBTViagemSelPropertiesEditValueChanged),
                                            ZELVA_MEMBER(DS_NFe),
                                            ZELVA_MEMBER(DS_Romaneio),
                                            ZELVA_MEMBER(DS_OrdemCompra),
                                            ZELVA_MEMBER(DS_Observacoes),
                                            ZELVA_MEMBER(PageControl1),
                                            ZELVA_MEMBER(TabSheetNFe),
                                            ZELVA_MEMBER(TabSheetCTe),
                                            ZELVA_MEMBER(TabSheetNFSe),
                                            ZELVA_MEMBER(TabSheetRomaneio),
                                            ZELVA_MEMBER(TabSheetOrdemCompra),
                                            ZELVA_MEMBER(TabSheetViagem),
                                            ZELVA_MEMBER(TabSheetMDFe),
                                            ZELVA_MEMBER(TabSheetDFe),
                                            ZELVA_MEMBER(DBTextNumero),
                                            ZELVA_MEMBER(DBTextSerie),
                                            ZELVA_MEMBER(DBTextSituacao),
                                            ZELVA_MEMBER(DBTextValor),
                                            ZELVA_MEMBER(DBTextDestinatario),
                                            ZELVA_MEMBER(DBText4),
                                            ZELVA_MEMBER(GroupBoxCancelamento),
                                            ZELVA_MEMBER(DBTextJustificativa),
                                            ZELVA_MEMBER(DBTVRomaneio),
                                            ZELVA_MEMBER(btnObservacoesRomaneio),
                                            ZELVA_MEMBER(DBTVOrdemCompra),
                                            ZELVA_MEMBER(btnObservacoesCompraGado),
                                            ZELVA_MEMBER(DBTVViagem),
                                            ZELVA_MEMBER(Panel4),
                                            ZELVA_MEMBER(b_SelecionarTodos),
                                            ZELVA_MEMBER(b_DesmarcarTodos),
                                            ZELVA_MEMBER(b_InverterSelecao),
                                            ZELVA_MEMBER(btnExportaRomaneioExcel),
                                            ZELVA_MEMBER(pnlVerificaCertificado),
                                            ZELVA_MEMBER(lblInfoCertificado),
                                            ZELVA_MEMBER(lblInfoDataCertificado),
                                            ZELVA_MEMBER(pnlAlerta),
                                            ZELVA_MEMBER(lblTextoDocumentosPendentes),
                                            ZELVA_MEMBER(btnContingencia),
                                            ZELVA_MEMBER(pnlStatusComunicacaoManager),
                                            ZELVA_MEMBER(MemoMensagemFalhaComunicacao),
                                            ZELVA_MEMBER(Pnl_Impressao),
                                            ZELVA_MEMBER(btnImprimeNota),
                                            ZELVA_MEMBER(BtnCancelaIntegral),
                                            ZELVA_MEMBER(BtnCancelaFormulario),
                                            ZELVA_MEMBER(btnComprovantePy),
                                            ZELVA_MEMBER(btnDocumentosPy),
                                            ZELVA_MEMBER(btnImprimeNotaClick),
                                            ZELVA_MEMBER(BtnCancelaIntegralClick),
                                            ZELVA_MEMBER(BtnCancelaFormularioClick),
                                            ZELVA_MEMBER(btnDocumentosPyClick),
                                            ZELVA_MEMBER(btnExportaRomaneioExcelClick),
                                            ZELVA_MEMBER(Panel1),
                                            ZELVA_MEMBER(btnEnvia),
                                            ZELVA_MEMBER(btnResolve),
                                            ZELVA_MEMBER(btnCancela),
                                            ZELVA_MEMBER(LblDanfeDacte),
                                            ZELVA_MEMBER(btnImprime),
                                            ZELVA_MEMBER(btnPreview),
                                            ZELVA_MEMBER(btnReenvia),
                                            ZELVA_MEMBER(btnExporta),
                                            ZELVA_MEMBER(btnInutiliza),
                                            ZELVA_MEMBER(btnDocumentos),
                                            ZELVA_MEMBER(btnCertificados),
                                            ZELVA_MEMBER(btnComprovantes),
                                            ZELVA_MEMBER(btnEncerra),
                                            ZELVA_MEMBER(btnMonitoramento),
                                            ZELVA_MEMBER(btnTermoCompromisso),
                                            ZELVA_MEMBER(GroupBoxProgresso),
                                            ZELVA_MEMBER(RichProgresso),
                                            ZELVA_MEMBER(GroupBoxGerenciador),
                                            ZELVA_MEMBER(lblAmbiente),
                                            ZELVA_MEMBER(lblSefaz),
                                            ZELVA_MEMBER(lblScan),
                                            ZELVA_MEMBER(comboModo),
                                            ZELVA_MEMBER(btnAtualizaStatus),
                                            ZELVA_MEMBER(GroupBoxMotivoContingencia),
                                            ZELVA_MEMBER(comboMotivoContingencia),
                                            ZELVA_MEMBER(CheckUtilizaImpressaoEdoc),
                                            ZELVA_MEMBER(ComboBoxImpressoras),
                                            ZELVA_MEMBER(b_SelecionarTodosClick),
                                            ZELVA_MEMBER(b_DesmarcarTodosClick),
                                            ZELVA_MEMBER(b_InverterSelecaoClick),
                                            ZELVA_MEMBER(btnEnviaClick),
                                            ZELVA_MEMBER(btnTermoCompromissoClick),
                                            ZELVA_MEMBER(btnMonitoramentoClick),
                                            ZELVA_MEMBER(btnResolveClick),
                                            ZELVA_MEMBER(btnCancelaClick),
                                            ZELVA_MEMBER(btnReenviaClick),
                                            ZELVA_MEMBER(btnExportaClick),
                                            ZELVA_MEMBER(btnImprimeClick),
                                            ZELVA_MEMBER(btnDocumentosClick),
                                            ZELVA_MEMBER(btnComprovanteClick),
                                            ZELVA_MEMBER(CheckUtilizaImpressaoEdocClick),
                                            ZELVA_MEMBER(BtnCertificadosClick),
                                            ZELVA_MEMBER(btnInutilizaClick),
                                            ZELVA_MEMBER(btnContingenciaClick),
                                            ZELVA_MEMBER(btnObservacoesRomaneioClick),
                                            ZELVA_MEMBER(btnObservacoesCompraGadoClick),
                                            ZELVA_MEMBER(Q_NFeAfterOpen),
                                            ZELVA_MEMBER(Q_RomaneioAfterScroll),
                                            ZELVA_MEMBER(Q_ViagemAfterScroll),
                                            ZELVA_MEMBER(Q_ViagemAfterOpen),
                                            ZELVA_MEMBER(Q_VerificaControleBeforeOpen)});
    setObjectName(QStringLiteral("TF_eDoc"));
    // The starting size; the preparar methods for NF-e and loading lists change the height
    // afterwards, according to whether the company issues NF-e, and keep the width.
    resize(997, kAlturaTela);
    RichProgresso->setReadOnly(true);
    // Entry 0 is "Normal" in the item list of the table. retornaModoCTe relies on the same order
    // when it picks entry 1, "FS-DA", so the items cannot be reordered on their own.
    comboModo->setCurrentIndex(0);
    // Entry 0 is "Impressora Padrão eDoc", which impressoraEdocSelecionada reports as an empty
    // name. Real printers come after it.
    ComboBoxImpressoras->setCurrentIndex(0);
    // Shown while a contingency mode is on.
    GroupBoxMotivoContingencia->setVisible(false);
    // Shown only while the server cannot be reached.
    pnlStatusComunicacaoManager->setVisible(false);
    MemoMensagemFalhaComunicacao->setReadOnly(true);
    // Both timers are children of the screen, so Qt deletes them with it. They are only created
    // and given an interval here; nothing in this constructor body starts them directly.
    TimerAtualizaStatus = new QTimer(this);
    TimerAtualizaStatus->setObjectName(QStringLiteral("TimerAtualizaStatus"));
    // QTimer counts in milliseconds: 180000 is three minutes.
    TimerAtualizaStatus->setInterval(180000);
    TimerStandBy = new QTimer(this);
    TimerStandBy->setObjectName(QStringLiteral("TimerStandBy"));
    // 60000 milliseconds, one minute.
    TimerStandBy->setInterval(60000);
    ligarModos();
    ligarPaginas();
    DBText4->setCursor(Qt::PointingHandCursor);
    // The access key's label has its clicks taken by eventFilter, which opens the copy menu; the
    // hand cursor set just before tells the user that it can be clicked.
    DBText4->installEventFilter(this);
    // The DFe tab starts hidden. mostrarSomente sets the visibility of all tabs again when an
    // entry picks its page, so this matters for the time before that.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDFe), false);
    // The sender asks for the mode through this callback at the moment it needs it, so it gets
    // what the screen shows then and not what it showed at construction. resolverNFeFacade reads
    // the mode through the same callback, which keeps both operations on one answer.
    m_envio.lerModoNFe = [this] {
        ModoNFe modo;
        modo.forma = lerModoNFe();
        modo.motivoContingencia = lerMotivoContingencia();
        return modo;
    };
    // Held by a member, so the scope ends with the screen and not with the constructor. It refers
    // to this object and must not outlive it.
    m_logScope = std::make_unique<integracao::LogGerenciadorScope>(*this);
    // The ligar calls come after Build because they belong to a finished form. The steps
    // registered below reach m_servicos through this, at the time they run, so the pointer needs
    // to be set before the first step is called and not before the lambdas are created.
    ligarNFSe();
    ligarPreferencias();
    ligarCTe();
    ligarMDFe();
    ligarOperacoesMDFe();
    ligarServicosAposEmissao();
    // ganchosPasso maps a step's name to its action, and passo and gancho look it up by that exact
    // text. A name with no entry is skipped without a message, so a key misspelt here shows up as
    // a step that never happens, not as an error. This action ignores the selection it is given,
    // since the card helper works from the screen itself.
    ganchosPasso[QStringLiteral("consultarPagamentosCartao")] = [this](TQuery&) {
        m_cartao.consultarPagamentosCartao();
    };
    ganchosPasso[QStringLiteral("capturarTransacoesCartao")] = [this](TQuery&) { m_cartao.capturarTransacoesCartao(); };
    // Shared ownership, because several of the actions below need the same object after the
    // constructor returns: each lambda that captures the pointer keeps the object alive, and it is
    // freed with the last of them when the map goes.
    auto boletos = std::make_shared<TBoletosAposAutorizacao>(*this);
    // The boleto helper does not know the service object: it receives the two operations it needs
    // as callbacks, which go to m_servicos when they are called.
    boletos->buscarTipoRemessaBoleto = [this] { return m_servicos->buscarTipoRemessaBoleto(); };
    boletos->registrarBoletosPlugBoleto = [this] { m_servicos->registrarBoletosPlugBoleto(); };
    // Called by enviarNFe after the lot has been sent. The selection passed by the caller goes
    // straight to the helper.
    ganchosPasso[QStringLiteral("processarBoletosAposAutorizacao")] = [boletos](TQuery& selecao) {
        boletos->processarBoletosAposAutorizacao(selecao);
    };
    // "Reenvia Email" mails the notes' boletos again (operation 1).
    ganchosPasso[QStringLiteral("reenviarBoletosNotas")] = [boletos](TQuery& selecao) {
        boletos->gerarBoletosNotas(selecao, 1);
    };
    // Built on a reference to the boleto helper, not on a share of it. That is why the action
    // registered further down has to capture both pointers, although it uses one.
    auto documentos = std::make_shared<TDocumentosFinanceiros>(*boletos);
    // Lets the papers apply the screen's own check of the selection rather than a second copy of
    // the rule. The lambda holds this as a bare pointer, which is sound because the map that owns
    // it is a member of the screen.
    documentos->verificaSelecaoAutorizada = [this](TQuery& selecao) { verificaSelecaoAutorizada(selecao); };
    documentos->gerenciador = this;
    // The papers use the boleto step by reference: it lives as long as they do.
    ganchosPasso[QStringLiteral("imprimirDocumentosFinanceiros")] = [boletos, documentos](TQuery& selecao) {
        documentos->imprimir(selecao);
    };
    // The same operation that the boleto helper reaches through its callback, also offered under a
    // name so that it can be run as a step on its own.
    ganchosPasso[QStringLiteral("registrarBoletosPlugBoleto")] = [this](TQuery&) {
        m_servicos->registrarBoletosPlugBoleto();
    };
    // Shared for the same reason as the boleto helper: the lambda stored in the map is what keeps
    // it alive after the constructor ends.
    auto expedicao = std::make_shared<TLayoutExpedicao>(*this);
    expedicao->numeroPedido = [this] {
        // Asks with FindField, whose null answer is handled, and first checks that the query is
        // open. With the loading list closed, or without that column, the helper receives an
        // invalid QVariant and not an error.
        TField* pedido = Q_Romaneio.Active() ? Q_Romaneio.FindField(QStringLiteral("NUMERO_PEDIDO")) : nullptr;
        return pedido ? pedido->Value() : QVariant();
    };
    ganchosPasso[QStringLiteral("enviarArquivosExpedicao")] = [expedicao](TQuery& selecao) {
        expedicao->enviarArquivosExpedicao(selecao);
    };
    // btnEnviaClick and btnReenviaClick run this step for loading lists, followed by
    // enviarArquivosExpedicao.
    ganchosPasso[QStringLiteral("EnviarEmailTransportadora")] = [this](TQuery& s) { EnviarEmailTransportadora(s); };
    // Works on the two freight letter queries of the screen and not on the selection handed to the
    // step, so those queries have to be loaded beforehand; a closed one is passed over.
    ganchosPasso[QStringLiteral("geraNotaEntradaCartaFrete")] = [this](TQuery&) {
        geraNotaEntradaCartaFrete(Q_CartaFrete, Q_CartaFreteImpressa);
    };
}

TF_eDoc::~TF_eDoc() = default;

// The interface.

void TF_eDoc::parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                               int pCodigoEmpresa)
{
    // The three values are only stored. controlarDataFaturamentoRomaneio uses them when the user
    // sends or resolves, and does so only when the first one is 1, so this has to be called before
    // the dialog is shown.
    vParametroDataFaturamento = pParametroDataFaturamento;
    vDataFaturamento = pDataFaturamento;
    vCodigoEmpresa = pCodigoEmpresa;
}

// Compared in datasetAtivo with kIdentificadorNotaEntrada; there, another text keeps
// Q_NotasDestinadas from being taken as the source of the company.
void TF_eDoc::fncSetIdentificador(const QString& pIdentificador) { vIdentificador = pIdentificador; }

void TF_eDoc::fncSetEmitenteCTe(double) {}

// The screen's way of knowing what kind of document it is managing. As mostrarSomente leaves a
// single tab visible, a visible page means that its kind is the one being handled, whatever has
// focus. For a widget that is not a tab, indexOf gives -1 and Qt reports it as not visible.
bool TF_eDoc::paginaVisivel(QWidget* pagina) const { return PageControl1->isTabVisible(PageControl1->indexOf(pagina)); }

void TF_eDoc::mostrarSomente(QWidget* pagina)
{
    // An entry sets its page up itself; the page the user turns to does so
    // on its own.
    const QSignalBlocker semTroca(PageControl1);
    // Goes over all the tabs, so a page left visible by an earlier entry is hidden again. If two
    // stayed visible, the chains of page tests in the button handlers would act on the first one
    // they test and not on the one the user is looking at.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i) == pagina);
    // Set after the loop because QTabWidget may move to another tab while the current one is being
    // hidden.
    PageControl1->setCurrentWidget(pagina);
}

// Loads the company's two parameter rows and derives the two integration switches from them. The
// preparar methods call it after their documents are open, since the company comes from the first
// document, and before FormShow, which uses utilizaSistemaMonitoramento for a button.
void TF_eDoc::abrirParametros(double empresa)
{
    ReabreQuery(Q_Parametros, {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    ReabreQuery(Q_ParametrosVendas, {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    // This column is not the raw setting: the query gives 1 only when monitoring is on and the
    // layout is 'R'. The raw setting is in MONITORAMENTO_VIAGEM. A company with monitoring on and
    // layout 'T' therefore gets false here, and enviarNFe reaches its integration through another
    // step.
    utilizaSistemaMonitoramento =
        Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1;
    utilizaIntegracaoSafeTrace = Q_ParametrosVendas.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
}

// Points the connection at the company's document server and shows its environment. It runs before
// the certificate check in the preparar methods, because that check already sends a request over
// the connection.
void TF_eDoc::configurarServidor(double empresa)
{
    m_conexao.ConfigurarConexaoManager(QVariant(), empresa);
    const auto parametros = LerParametrosEdocEmpresa(empresa);
    // Only the value 1 reads as production. Any other value, and a company with no parameters at
    // all, falls to "Homologação".
    lblAmbiente->setText(parametros && parametros->identificacaoAmbiente == 1 ? QStringLiteral("Produção")
                                                                              : QStringLiteral("Homologação"));
    // The sender's context takes its environment from the label's text, so the two words above are
    // data as well as display: rewording the label changes what the sender receives.
    m_envio.contextoTx2.ambiente = lblAmbiente->text();
    carregarMotivosContingencia(empresa);
}

// Readies the screen for a single note and answers whether there is something to show. It does not
// open the dialog, which lets both gerenciarNFe and the screen registry use it. The note has to be
// open before the parameters, and the parameters before the choice of panels.
bool TF_eDoc::prepararNFe(int id_nota_fiscal)
{
    mostrarSomente(TabSheetNFe);
    btnExportaRomaneioExcel->setVisible(false);
    // The selection buttons serve lists; this page holds one note, which selecionarNFe takes
    // without any tick.
    Panel4->setVisible(false);
    btnComprovantes->setVisible(true);
    ReabreQuery(Q_NFe, {{QStringLiteral("ID_NOTA_FISCAL"), id_nota_fiscal}});
    // Left before the company is read, as there is no row to read it from. The user has been told,
    // and the caller gets false.
    if (Q_NFe.IsEmpty()) {
        MessageDlg(kSemDocumento, mtWarning, {mbOK});
        return false;
    }
    const double empresa = Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    abrirParametros(empresa);
    // 'C' is the situation of a cancelled note. A note cancelled while the screen is open gets its
    // group from reselecionarDocumentos, which repeats this test on the row it has read again.
    GroupBoxCancelamento->setVisible(Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C");
    // A company that does not issue NF-e gets the small print panel in place of the operations,
    // the certificate line is hidden, and the server is not consulted, since both calls to it are
    // in the other branch.
    if (Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 1) {
        Panel1->setVisible(false);
        pnlVerificaCertificado->setVisible(false);
        Pnl_Impressao->setVisible(true);
        // The screen shrinks by the height Panel1 would have wanted. The size hint is used because
        // a hidden panel's actual height says nothing reliable.
        resize(width(), kAlturaTela - Panel1->sizeHint().height());
        BtnCancelaFormulario->setEnabled(false);
    } else {
        // False when the registry opens the screen without a record. The page is then shown
        // complete, but without the two calls that go out to the document server.
        if (consultaServidorAoAbrir) {
            configurarServidor(empresa);
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
        }
        pnlVerificaCertificado->setVisible(true);
        Panel1->setVisible(true);
        Pnl_Impressao->setVisible(false);
        resize(width(), kAlturaComPainel);
    }
    // For notes whose origin is "FE", the cattle purchase order is looked up from the note and the
    // collection guide is checked against that order. The result stays in a member for the
    // operations done while the dialog is open, and gerenciarNFe clears it afterwards.
    if (Q_NFe.FieldByName(QStringLiteral("ORIGEM")).AsString() == u"FE")
        V_ExistGuiaRecolhimento =
            verificarGuiaRecolhimentoCompraGado(buscarOrdemCompraGadoNota(id_nota_fiscal), empresa);
    return true;
}

// The entry for one note: prepares, shows the dialog and reports how the note ended. When the
// preparation fails, the caller gets the default TNFe with none of its fields filled in here, so
// it can tell that nothing was managed.
TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal)
{
    TNFe nfe;
    if (prepararNFe(id_nota_fiscal)) {
        (void)ShowModal(*this);
        // Tested again because operations in the dialog may have closed the query or left it
        // without a row; then the result stays at its defaults.
        if (Q_NFe.Active() && !Q_NFe.IsEmpty()) {
            // The note as the screen closed on it, read again: the operations
            // changed it in the database.
            ReabreQuery(Q_NFe, {{QStringLiteral("ID_NOTA_FISCAL"), id_nota_fiscal}});
            // Filled from the row just reread. A note that went in as 'P' and was authorised in
            // the dialog is reported with its new situation and access key.
            nfe.id_nota = id_nota_fiscal;
            nfe.situacao = Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString();
            nfe.descricao_situacao = Q_NFe.FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString();
            nfe.chave_acesso = Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
        }
    }
    // The flag belongs to the note just handled. It is cleared whether or not the preparation
    // succeeded, so that the next document on the same object does not inherit it.
    V_ExistGuiaRecolhimento = false;
    return nfe;
}

// Same contract as prepararNFe, for the notes of one cattle purchase order: true means the page is
// loaded and can be shown. The rows start unticked, because the query selects 0 for SEL.
bool TF_eDoc::prepararOrdemCompra(int id_ordem_compra)
{
    mostrarSomente(TabSheetOrdemCompra);
    btnComprovantes->setVisible(false);
    btnExportaRomaneioExcel->setVisible(false);
    // The column is hidden from the grid only. The field stays in the query, where
    // selecionarOrdensCompraGrade and reselecionarDocumentos read it to identify the notes. The
    // lookup answers null when the grid has no such column, hence the test.
    if (TcxGridDBColumn* coluna = DBTVOrdemCompra->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL")))
        coluna->Visible = false;
    ReabreQuery(Q_OrdemCompra, {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), id_ordem_compra}});
    Panel4->setVisible(true);
    if (Q_OrdemCompra.IsEmpty()) {
        MessageDlg(kSemDocumento, mtWarning, {mbOK});
        return false;
    }
    // Taken from the row the query opens on. All later settings, server included, follow this one
    // company, so the notes of an order are treated as belonging to the same one.
    const double empresa = Q_OrdemCompra.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    abrirParametros(empresa);
    if (consultaServidorAoAbrir) {
        configurarServidor(empresa);
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
    }
    Pnl_Impressao->setVisible(false);
    // Both flags describe the order and stay valid while the dialog is open; gerenciarOrdemCompra
    // resets them when it ends. They are set last, so an order without notes leaves them
    // untouched.
    V_ValidaSigSifApuracaoFechamentoAbate = verificarApuracaoAbateFechada(id_ordem_compra);
    V_ExistGuiaRecolhimento = verificarGuiaRecolhimentoCompraGado(id_ordem_compra, empresa);
    return true;
}

// The entry for a purchase order. The modes are reloaded only after a dialog was really shown,
// while the two flags are reset in either case.
void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra)
{
    if (prepararOrdemCompra(id_ordem_compra)) {
        (void)ShowModal(*this);
        carregarModosNFe();
    }
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

// Loads the notes of the loading lists. The query takes no parameter: it reads the list numbers
// from CLAUSULA_IN under key 14, so the caller has to put them there first. With the key empty the
// query has no rows and the answer is false.
bool TF_eDoc::prepararRomaneio()
{
    mostrarSomente(TabSheetRomaneio);
    btnExportaRomaneioExcel->setVisible(true);
    btnComprovantes->setVisible(true);
    // Opening on the first loading list looks for its CT-e trip afresh.
    v_sequencial_romaneio_selecionado = 0;
    // The remembered list and trip numbers are cleared before the query opens, because opening
    // moves to a row and Q_RomaneioAfterScroll is attached to that query.
    v_sequencial_romaneio_viagem = 0;
    v_id_viagem_romaneio = 0;
    // A plain close and open: the statement has no parameters to set, and rows changed under key
    // 14 are seen only by running it again.
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    Panel4->setVisible(true);
    if (Q_Romaneio.IsEmpty()) {
        MessageDlg(kSemDocumento, mtWarning, {mbOK});
        return false;
    }
    const double empresa = Q_Romaneio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    abrirParametros(empresa);
    // As on the single note page, a company that does not issue NF-e loses the operations panel
    // and the server calls, and the window is lowered by the panel's height.
    if (Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 1) {
        Panel1->setVisible(false);
        resize(width(), kAlturaTela - Panel1->sizeHint().height());
    } else {
        if (consultaServidorAoAbrir) {
            configurarServidor(empresa);
            VerificaVencimentoCertificado(QStringLiteral("nfe"));
        }
        pnlVerificaCertificado->setVisible(true);
        Panel1->setVisible(true);
        Pnl_Impressao->setVisible(false);
        resize(width(), 600);
    }
    return true;
}

// The entry for loading lists. The caller has filled key 14; this method uses it up, leaving the
// key empty and the queries closed whichever way it ends.
void TF_eDoc::gerenciarRomaneio()
{
    try {
        if (prepararRomaneio()) {
            (void)ShowModal(*this);
            carregarModosNFe();
        }
    } catch (...) {
        // The cleanup is written twice, here and after the block, so that it also happens when the
        // preparation or the dialog throws. Key 14 is shared: Q_Viagem reads trip numbers from it
        // as well, so numbers left behind would be taken for trips by the next reader. The
        // exception goes on to the caller unchanged.
        LimpaClausulaIn(14);
        FechaQueries(this);
        throw;
    }
    LimpaClausulaIn(14);
    FechaQueries(this);
}

// Final touches each time the dialog appears. It relies on a preparar method having run: the
// visible page, the open note and the monitoring switch all come from there.
void TF_eDoc::FormShow()
{
    TF_Single_Form5::FormShow();
    // The alert panel starts hidden and disabled, before the contingency hooks at the end run, so
    // that nothing shown from an earlier opening remains.
    pnlAlerta->setVisible(false);
    pnlAlerta->setEnabled(false);
    carregarPreferenciasImpressao();
    mostrarModos();
    // Reading the emission mode is skipped under the same switch as the other calls made on
    // opening.
    if (consultaServidorAoAbrir)
        carregarModoEmissao();
    const bool nfe = paginaVisivel(TabSheetNFe);
    // Offered for a single note whose origin and situation are both "A". The tests on the query
    // come first, and && stops at the first that fails, so the fields are not read from a closed
    // or empty query.
    btnCertificados->setVisible(nfe && Q_NFe.Active() && !Q_NFe.IsEmpty()
                                && Q_NFe.FieldByName(QStringLiteral("ORIGEM")).AsString() == u"A"
                                && Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"A");
    // The papers are offered on five of the pages. The purchase order and MDF-e pages are the two
    // with an entry that do not get this button.
    btnDocumentos->setVisible(nfe || paginaVisivel(TabSheetRomaneio) || paginaVisivel(TabSheetViagem)
                              || paginaVisivel(TabSheetCTe) || paginaVisivel(TabSheetNFSe));
    btnTermoCompromisso->setVisible(paginaVisivel(TabSheetRomaneio));
    btnImprimeNota->setEnabled(true);
    btnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    // Optional hooks: without an entry of that name in the map nothing happens. They come last so
    // that they find the buttons and panels already in the state set above.
    gancho("HabilitarControleContingenciaEPEC");
    gancho("TrataIndicadoresContingencia");
}

// The log.

void TF_eDoc::exibirLog(const QString& texto, CorLog cor) { exibirLog(texto, corDoLog(cor)); }

// Appends one line to the progress log. Callers use it in the middle of long operations, so it
// also brings the window up to date. An empty text is allowed and leaves a blank line, which
// enviarNFe uses as a separator.
void TF_eDoc::exibirLog(const QString& texto, const QColor& cor)
{
    // Keeps the memo from announcing these insertions as if the user had edited it; the blocker
    // restores the signals when the function returns.
    const QSignalBlocker semCampo(RichProgresso);
    // A cursor of its own on the document: the line goes to the end even when the user has clicked
    // or selected text elsewhere in the log, and that selection is left alone.
    QTextCursor cursor(RichProgresso->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat formato;
    formato.setForeground(cor);
    // Black lines are plain and coloured ones bold, so successes and failures stand out among the
    // steps by more than their colour.
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // The paragraph break goes before the text and not after it, so the log has no empty first
    // line and no trailing one.
    if (!RichProgresso->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(texto, formato);
    // Focus is taken only when the log can be seen and accepts it.
    if (RichProgresso->isVisible() && RichProgresso->focusPolicy() != Qt::NoFocus)
        RichProgresso->setFocus();
    // Where the errors are shown in a box as well, a failure is; a step or
    // a success is only logged.
    if (cor == corDoLog(CorLog::Vermelho) && !texto.isEmpty()
        && PegaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
        MessageDlg(
            QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r")
                + texto,
            mtWarning, {mbOK});
    // Lets the window repaint between steps, since the sending runs on the same thread. It also
    // delivers waiting clicks, which is why the click handlers disable the buttons with
    // habilitarBotoes before a long operation: otherwise a second click on the button could start
    // another send inside the first.
    if (RichProgresso->isVisible())
        QApplication::processEvents();
}

bool TF_eDoc::visivel() const { return isVisible(); }

// Asks the document server until when the company's certificate is valid and warns as the date
// comes near. The type goes into the address, "nfe" or "nfse" for instance. Ordinary failures end
// in a message box, so a server that is down does not keep the screen from opening.
void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo)
{
    lblInfoCertificado->clear();
    // Both labels return to the normal palette first; otherwise the red of an earlier warning
    // would stay on a certificate that is now in order.
    const QPalette normal = QApplication::palette(lblInfoDataCertificado);
    lblInfoDataCertificado->setPalette(normal);
    lblInfoCertificado->setPalette(normal);
    try {
        // Taken from the document on screen, so the preparar method must have opened its query for
        // the certificate asked about to be that company's.
        const double empresa = empresaAtiva();
        const auto parametros = LerParametrosEdocEmpresa(empresa);
        // Thrown here and caught at the end of this same function: the text reaches the user as
        // the detail of the message box.
        if (!parametros)
            throw Exception(QStringLiteral("A empresa %1 não tem os parâmetros do Manager eDoc.").arg(qint64(empresa)));
        QString caminho = QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
        // NFS-e requests also carry the city's name. It is encoded because names with spaces or
        // accents cannot go into an address as they are.
        if (tipo == u"nfse")
            caminho += QStringLiteral("&nomecidade=") + CodificaURL(parametros->cidade);
        caminho +=
            QStringLiteral("&Grupo=") + CodificaURL(parametros->grupo) + QStringLiteral("&CNPJ=") + parametros->cnpj;
        const QString resposta = m_conexao.get(m_conexao.ServerURL() + caminho).trimmed();
        // The server reports its errors in the body of the answer. This has to come before the
        // text is used as a date, since it turns such an answer into an exception.
        m_conexao.validaException(resposta);
        if (resposta.isEmpty()) {
            lblInfoCertificado->setText(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        lblInfoDataCertificado->setText(resposta);
        // The database does the arithmetic, with its own clock. Both dates lose their time of day
        // first, so whole calendar days are counted: a certificate ending tomorrow at 00:30 gives
        // 1, even when asked at 23:00 today. An answer not in the format dd/mm/yyyy hh24:mi:ss
        // makes the query fail and ends in the message box.
        const int dias =
            PegaValorConsulta(
                QStringLiteral("SELECT TRUNC(TO_DATE(:DATA, 'dd/mm/yyyy hh24:mi:ss')) - TRUNC(SYSDATE) DIAS"
                               "  FROM DUAL"),
                {{QStringLiteral("DATA"), resposta}})
                .toInt();
        QString aviso;
        // The notice period is exclusive at its upper end: with qtdDiasNotificacao at 30, the
        // warning appears from 29 days down to 1. At 30 days or more none of the branches applies
        // and the text stays empty. Zero and negative values have their own texts and do not
        // depend on the setting.
        if (dias >= 1 && dias <= parametros->qtdDiasNotificacao - 1)
            aviso = QStringLiteral("Faltam ") + QString::number(dias)
                    + QStringLiteral(" Dia(s) para vencer o Certificado Digital!");
        else if (dias == 0)
            aviso = QStringLiteral("O Certificado Digital Vence Hoje!");
        else if (dias < 0)
            aviso = QStringLiteral("O Certificado Digital expirou!");
        lblInfoCertificado->setText(aviso);
        // An empty text means there is nothing to warn about, and the date stays in the normal
        // colour.
        if (!aviso.isEmpty()) {
            QPalette vermelho = normal;
            vermelho.setColor(QPalette::WindowText, Qt::red);
            lblInfoDataCertificado->setPalette(vermelho);
            lblInfoCertificado->setPalette(vermelho);
        }
    } catch (const EAbort&) {
        // EAbort is the silent cancellation and has to reach the caller; the handler below would
        // otherwise turn it into an error box. The same pair of handlers recurs throughout the
        // screen, and the order matters, as the more general one would catch both.
        throw;
    } catch (const std::exception& e) {
        MessageBox(
            QStringLiteral(
                "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r")
                + QString::fromUtf8(e.what()),
            windowTitle(), MB_ICONERROR);
    }
}

// The company of the documents on screen, or the session's company when no document is loaded. The
// first is preferred because a user can manage documents of a company other than the one the
// session is in.
double TF_eDoc::empresaAtiva()
{
    if (TQuery* ativo = datasetAtivo())
        return ativo->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    return PegaEmpresa();
}

// Finds the query that holds the page's documents: the first in this order that is open and has
// rows. It does not look at the visible tab, so when two are loaded at once the order of the list
// decides. The pointer refers to a member of the screen; null means that nothing is loaded.
TQuery* TF_eDoc::datasetAtivo()
{
    for (TQuery* q : {&Q_NFe, &Q_Romaneio, &Q_OrdemCompra, &Q_Cte, &Q_Viagem, &Q_NFSe, &Q_MDFe})
        if (q->Active() && !q->IsEmpty())
            return q;
    // Accepted last, and only for an opener that identified itself as the purchase note screen, so
    // that received notes loaded for another reason do not decide the company.
    if (Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty() && vIdentificador == kIdentificadorNotaEntrada)
        return &Q_NotasDestinadas;
    return nullptr;
}

// Rereads the page after an operation and ticks the same notes again, so that the user sees their
// new situation without losing the selection. The ids are collected before anything is closed,
// because reopening brings the ticks back to what the query selects: on a loading list, all zero.
void TF_eDoc::reselecionarDocumentos(TQuery& selecao)
{
    try {
        QSet<qint64> marcadas;
        // With notes 101 and 103 in the selection the set holds those two ids. It is built from
        // the selection that was operated on, not from the grid's current ticks, which may have
        // changed since. A closed selection gives an empty set, and the page is then just reread.
        if (selecao.Active())
            for (selecao.First(); !selecao.Eof(); selecao.Next())
                marcadas.insert(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
        TQuery* ativo = datasetAtivo();
        if (!ativo)
            return;
        ativo->Close();
        ativo->Open();
        // The single note query has no SEL column. Its row still goes through the loop, for the
        // test on the situation, but there is no tick to set.
        TField* sel = ativo->FindField(QStringLiteral("SEL"));
        bool cancelada = false;
        for (ativo->First(); !ativo->Eof(); ativo->Next()) {
            if (!marcadas.contains(ativo->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger()))
                continue;
            // One cancelled note among those operated on is enough, and later rows do not undo it.
            cancelada = cancelada || ativo->FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C";
            if (sel) {
                // SEL is a computed column: the lists that have it are declared with cached
                // updates, so posting changes the copy held by the screen.
                ativo->Edit();
                sel->SetAsInteger(1);
                ativo->Post();
            }
        }
        ativo->First();
        // The group was hidden when the page opened on a note not yet cancelled; this brings it up
        // once a cancellation has gone through.
        if (ativo == &Q_NFe && cancelada)
            GroupBoxCancelamento->setVisible(true);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Logged in black on purpose of effect: red can raise a message box, whereas a failure to
        // refresh the list says nothing against the operation that came before it.
        exibirLog(QString::fromUtf8(e.what()), CorLog::Preto);
    }
}

// Asks the server in which mode the CT-e are issued. In normal mode it only answers; when the
// server reports FSDA it also changes the screen, setting the environment label, the mode and the
// contingency reason group.
QString TF_eDoc::retornaModoCTe()
{
    const QString resposta = m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    m_conexao.validaException(resposta);
    // The capitals are for searching alone, so the answer may come in any case. Positions found in
    // this copy are then used on the answer itself.
    const QString maiusculas = resposta.toUpper();
    if (!maiusculas.contains(u"MODOOPERACAO=FSDA"))
        return QStringLiteral("NORMAL");
    const qsizetype ambiente = maiusculas.indexOf(u"AMBIENTE=");
    // "AMBIENTE=" has nine characters, so the value is at its position plus 9: for "AMBIENTE=2"
    // found at 0, the character at index 9 is '2'. When the key is missing, or nothing follows it,
    // a blank stands in, and the next line then takes the environment as production.
    const QChar letra = ambiente >= 0 && ambiente + 9 < resposta.size() ? resposta.at(ambiente + 9) : QChar(u' ');
    lblAmbiente->setText(letra == u'2' ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
    comboModo->setCurrentIndex(1);
    GroupBoxMotivoContingencia->setVisible(true);
    return QStringLiteral("CONTINGENCIA");
}

// Completes the SQL of a query of receivable titles for the visible page. The statement carries
// two optional criteria, of which one is switched on and the other off: CRITERIO-00 reads sale
// notes from key 9, CRITERIO-01 reads titles from key 10. On any other page the criteria stay as
// they came, and just the order and the parameters are added.
void TF_eDoc::Visi(TQuery& DataSet)
{
    if (paginaVisivel(TabSheetRomaneio)) {
        // Cleared first, so that notes from an earlier call do not join those of the lists now
        // open.
        LimpaClausulaIn(9);
        if (Q_Romaneio.Active())
            for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next())
                InsereClausulaIn(9, Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-00")}, true);
        AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-01")}, false);
    } else if (paginaVisivel(TabSheetNFe)) {
        LimpaClausulaIn(10);
        // A single note is turned into its titles here, through the relationship table, because a
        // note may have several: key 10 receives one entry for each. A note with none leaves the
        // key empty.
        TQuery titulos(QStringLiteral("Data_Base"));
        titulos.SQL.Add(QStringLiteral(
            "SELECT /*PRG# 9100*/ R.SEQUENCIAL_TITULO_RECEBER FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"));
        titulos.SQL.Add(QStringLiteral(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
        titulos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
            .SetValue(Q_NFe.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        titulos.Open();
        for (titulos.First(); !titulos.Eof(); titulos.Next())
            InsereClausulaIn(10, titulos.Fields(0).Value());
        AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-01")}, true);
        AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-00")}, false);
    }
    // Added after the criteria have been switched, as ORDER BY closes the statement. Every call
    // adds one more, so DataSet has to arrive with its SQL freshly set, without this clause.
    DataSet.SQL.Add(QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER "));
    DataSet.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    // Today's date, by the Date function, is the reference date of the query.
    DataSet.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(Date());
}

void TF_eDoc::Q_NFeAfterOpen(TQuery& DataSet)
{
    // The format belongs to the fields of an open query, so it is set each time the query opens.
    // It serves both Q_NFe and Q_OrdemCompra, which name the amount alike.
    DataSet.SetDisplayFormat(QStringLiteral("VALOR_TOTAL"), QStringLiteral("#,0.00"));
}

// The selection.

void TF_eDoc::marcarLinhas(TQuery& query, int marca)
{
    // The grid shows the query's rows in the query's order, which a click
    // on a column's title sets: the walk follows it.
    for (query.First(); !query.Eof(); query.Next()) {
        query.Edit();
        // A negative marca inverts: a row at 1 goes to 0, and any other value goes to 1. With 0 or
        // 1 the value is written as it is. The three selection buttons share this walk through
        // that convention.
        query.FieldByName(QStringLiteral("SEL"))
            .SetAsInteger(marca < 0 ? (query.FieldByName(QStringLiteral("SEL")).AsInteger() == 1 ? 0 : 1) : marca);
        query.Post();
    }
    // The walk ends past the last row; going back gives the grid a current row again.
    query.First();
}

void TF_eDoc::b_SelecionarTodosClick()
{
    if (paginaVisivel(TabSheetOrdemCompra)) {
        // Reopened before ticking, so that notes changed or added since the page was loaded are in
        // the list with their present situation.
        Q_OrdemCompra.Close();
        Q_OrdemCompra.Open();
        marcarLinhas(Q_OrdemCompra, 1);
    } else if (paginaVisivel(TabSheetRomaneio)) {
        Q_Romaneio.Close();
        Q_Romaneio.Open();
        // The question comes up only above the limit. "Yes" ticks the first rows and returns; "No"
        // goes on to tick them all.
        if (Q_Romaneio.RecordCount() > kMaximoNotasSelecao
            && MessageDlg(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), mtConfirmation,
                          {mbYes, mbNo})
                   == mrYes) {
            int marcadas = 0;
            for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
                Q_Romaneio.Edit();
                // The counter is compared before it grows. With a limit of 50, row 1 is compared
                // as 0 and row 50 as 49, both ticked, and row 51 as 50, which is not. Later rows
                // are written as 0 explicitly, so the result does not depend on earlier ticks.
                Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(marcadas++ < kMaximoNotasSelecao ? 1 : 0);
                Q_Romaneio.Post();
            }
            Q_Romaneio.First();
            return;
        }
        // Reached with a short list, or when the user declined the reduced selection.
        marcarLinhas(Q_Romaneio, 1);
    } else if (verificarAbaMDFeAtiva()) {
        marcarSelecaoMDFe(1);
    }
}

void TF_eDoc::b_DesmarcarTodosClick()
{
    if (paginaVisivel(TabSheetOrdemCompra)) {
        // Closing and opening already brings the ticks back to 0 on this page; the walk writes
        // them all the same.
        Q_OrdemCompra.Close();
        Q_OrdemCompra.Open();
        marcarLinhas(Q_OrdemCompra, 0);
    } else if (paginaVisivel(TabSheetRomaneio)) {
        Q_Romaneio.Close();
        Q_Romaneio.Open();
        marcarLinhas(Q_Romaneio, 0);
    } else if (verificarAbaMDFeAtiva()) {
        marcarSelecaoMDFe(0);
    }
}

void TF_eDoc::b_InverterSelecaoClick()
{
    // Unlike the other two buttons this one does not reopen the query: that would reset the ticks
    // to the query's own values, and there would be nothing of the user's choice left to invert.
    if (paginaVisivel(TabSheetOrdemCompra))
        marcarLinhas(Q_OrdemCompra, -1);
    else if (paginaVisivel(TabSheetRomaneio))
        marcarLinhas(Q_Romaneio, -1);
    else if (verificarAbaMDFeAtiva())
        inverterSelecaoMDFe();
}

void TF_eDoc::selecionarOrdensCompraGrade()
{
    // Adds the ticked notes to key 1 without clearing it: selecionarNFe does that beforehand, and
    // calling this on its own would add to the previous selection.
    for (Q_OrdemCompra.First(); !Q_OrdemCompra.Eof(); Q_OrdemCompra.Next())
        if (Q_OrdemCompra.FieldByName(QStringLiteral("SEL")).AsString() == u"1")
            InsereClausulaIn(1, Q_OrdemCompra.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
}

void TF_eDoc::selecionarRomaneiosGrade()
{
    // Counted afresh with each selection, otherwise the redeliveries of an earlier one would be
    // added in.
    V_QtdeReentradaSelecionado = 0;
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
        if (Q_Romaneio.FieldByName(QStringLiteral("SEL")).AsString() != u"1")
            continue;
        InsereClausulaIn(1, Q_Romaneio.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
        // The query delivers the flag already as text, "Sim" or "Não", so the comparison is with
        // the word and changes along with the DECODE in the statement.
        if (Q_Romaneio.FieldByName(QStringLiteral("REENTREGA")).AsString() == u"Sim")
            ++V_QtdeReentradaSelecionado;
    }
}

// Turns what is chosen on the visible page into Q_NFeSelecionada, the query that the note
// operations walk. The ids go through key 1, which that query reads, so the keys must be filled
// before it is reopened. The returned reference is to the member itself: the next call replaces
// its contents. With nothing chosen it comes back open and empty, and the checks on the selection
// deal with that.
TQuery& TF_eDoc::selecionarNFe()
{
    // Key 10 is cleared too, although only the NFS-e branch fills it here, since titles left by an
    // earlier note would otherwise still be listed.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    if (paginaVisivel(TabSheetNFe)) {
        if (Q_NFe.Active() && !Q_NFe.IsEmpty())
            InsereClausulaIn(1, Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    } else if (paginaVisivel(TabSheetNFSe)) {
        if (Q_NFSe.Active() && !Q_NFSe.IsEmpty()) {
            // The NFS-e page contributes the row the grid is on, not the ticked rows, together
            // with the title found for it.
            InsereClausulaIn(1, Q_NFSe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
            InsereClausulaIn(10, Q_NFSe.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
        }
    } else if (paginaVisivel(TabSheetOrdemCompra)) {
        selecionarOrdensCompraGrade();
    } else if (paginaVisivel(TabSheetRomaneio)) {
        selecionarRomaneiosGrade();
    }
    // No parameter differs between two selections, only the content of key 1, so the statement has
    // to run again to see it.
    Q_NFeSelecionada.Close();
    Q_NFeSelecionada.Open();
    Q_NFeSelecionada.First();
    return Q_NFeSelecionada;
}

// Disables the operations while one is running and enables them afterwards. With manterAuxiliares
// the five auxiliary buttons are enabled in either case: (false, true) locks sending and printing
// but leaves observations, documents, the term and the receipts within reach.
void TF_eDoc::habilitarBotoes(bool habilitar, bool manterAuxiliares)
{
    for (QWidget* b : std::initializer_list<QWidget*>{
             btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza, btnEncerra,
             btnAtualizaStatus, btnObservacoesRomaneio, btnObservacoesCompraGado, btnDocumentos, btnTermoCompromisso,
             btnComprovantes})
        b->setEnabled(habilitar);
    // Done as a second pass over the first one, which has already disabled these five with the
    // rest.
    if (manterAuxiliares)
        for (QWidget* b : std::initializer_list<QWidget*>{btnObservacoesRomaneio, btnObservacoesCompraGado,
                                                          btnDocumentos, btnTermoCompromisso, btnComprovantes})
            b->setEnabled(true);
}

bool TF_eDoc::validarSelecaoEnvioNFe(const QString& operacao)
{
    // Checks Q_NFeSelecionada as it stands, without building it, so selecionarNFe has to be called
    // first for the result to refer to the present choice.
    return m_envio.validarSelecaoEnvioNFe(Q_NFeSelecionada, operacao);
}

// Answers whether the user may change fiscal documents, and tells the user when not. Two
// independent conditions must hold: the session is not marked as no update in the database, and
// the UPDATE right on the notes table is there. The send and resolve buttons ask before touching
// anything.
bool TF_eDoc::podeAlterarDocumentos()
{
    const bool semAlteracao =
        PegaValorConsulta(QStringLiteral("SELECT NVL(ZELVA.PKG_ZELVA.GET_NO_UPDATE, 0) FROM DUAL"), {}).toInt() == 1;
    // The answer is text: empty when no right is missing, otherwise the missing one, which goes
    // into the message.
    const QString falta = missingRight(QStringLiteral("Data_Base"), {{"UPDATE", "ZELVA_NFE.NOTA_FISCAL"}});
    if (!semAlteracao && falta.isEmpty())
        return true;
    // Both reasons share one message. The part in brackets appears only when a right is missing,
    // so its absence points to the no update mark.
    MessageDlg(QStringLiteral("Atenção! O usuário %1 não tem permissão para alterar documentos fiscais%2.")
                   .arg(PegaUsuario(), falta.isEmpty() ? QString() : QStringLiteral(" (falta ") + falta + u')'),
               mtWarning, {mbOK});
    return false;
}

void TF_eDoc::controlarDataFaturamentoRomaneio()
{
    // Does nothing unless the opener switched the check on through
    // parametroControleDataFaturamento with the value 1, or when no loading list is open.
    if (vParametroDataFaturamento != 1 || !Q_Romaneio.Active())
        return;
    // Looks at the notes of the whole list, ticked or not, and checks the exit date of those whose
    // emission form is 1 against the invoicing date given by the opener. Notes in another form are
    // passed over.
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next())
        if (Q_Romaneio.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1)
            validarDataFaturamento(vDataFaturamento,
                                   Q_Romaneio.FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).AsString(),
                                   vCodigoEmpresa);
    Q_Romaneio.First();
}

QString TF_eDoc::impressoraEdocSelecionada() const
{
    // A name comes back only when the user chose to print through the manager and picked a
    // particular printer. Empty stands both for the option being off and for entry 0, the
    // manager's default printer.
    if (CheckUtilizaImpressaoEdoc->isChecked() && ComboBoxImpressoras->currentIndex() > 0)
        return ComboBoxImpressoras->currentText();
    return {};
}

// Runs an optional action on the current selection without recording it. It differs from passo in
// that and in taking no selection of its own, so the action may get a query that is still closed,
// as happens from FormShow.
void TF_eDoc::gancho(const char* nome)
{
    const auto g = ganchosPasso.find(QString::fromLatin1(nome));
    if (g != ganchosPasso.end() && g->second)
        g->second(Q_NFeSelecionada);
}

void TF_eDoc::passo(const char* nome, TQuery& selecao)
{
    // Recorded before the lookup, so the list holds the steps in the order they were reached,
    // including those with no action attached.
    passosExecutados << QString::fromLatin1(nome);
    const auto g = ganchosPasso.find(QString::fromLatin1(nome));
    // An entry can exist with an empty function: calling it would throw, hence the second test.
    if (g != ganchosPasso.end() && g->second)
        g->second(selecao);
}

// The sends.

void TF_eDoc::btnEnviaClick()
{
    // The order of the checks holds for all pages: date, control, rights, and only then the branch
    // by document kind. As the checks come before the buttons are disabled, an early return leaves
    // nothing to restore.
    controlarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(
            QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."),
            mtWarning, {mbOK});
        return;
    }
    if (!podeAlterarDocumentos())
        return;
    // The other kinds have their own sending methods and return from here. What follows is for
    // NF-e, from the note, purchase order and loading list pages.
    if (verificarAbaMDFeAtiva()) {
        enviarMDFeFacade();
        return;
    }
    if (verificarAbaCTeAtiva()) {
        enviarCTeFacade();
        return;
    }
    if (verificarAbaNFSeAtiva()) {
        enviarNFSeFacade();
        return;
    }
    // Locked before the selection is built, because the log lets waiting clicks through while the
    // lot is being sent.
    habilitarBotoes(false, false);
    try {
        TQuery& selecao = selecionarNFe();
        enviarNFe(selecao);
        if (paginaVisivel(TabSheetRomaneio)) {
            // The carrier's e-mails and the expedition files go out for loading lists, and after
            // the send. If enviarNFe is cancelled with EAbort, control goes to the handler below
            // and neither is reached.
            passo("EnviarEmailTransportadora", selecao);
            passo("enviarArquivosExpedicao", selecao);
        }
    } catch (...) {
        // Enabled on the way out of an exception as well: without this the screen would stay
        // locked after a cancelled send. The exception then goes on.
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

// Sends the selected notes and then runs the steps that depend on the result, in a fixed order.
// Ordinary failures are written to the log and end here; EAbort is passed on. In both cases the
// list is reread first, because part of the lot may have gone through before the failure.
void TF_eDoc::enviarNFe(TQuery& selecao)
{
    // "E" stands for sending in this check and "R" for resolving. On refusal nothing is cleared,
    // so the log of the previous operation stays readable.
    if (!m_envio.validarSelecaoEnvioNFe(selecao, QStringLiteral("E")))
        return;
    RichProgresso->clear();
    const bool romaneio = paginaVisivel(TabSheetRomaneio);
    try {
        // Payment steps for loading lists that have to come before transmission: the approvals and
        // card payments are looked at while the notes can still be held back.
        if (romaneio) {
            passo("revalidarPreAutorizacoesSupplierPay", selecao);
            passo("consultarPagamentosCartao", selecao);
        }
        // Tells the sender which page the notes come from; set on every send, so the value of an
        // earlier page does not linger.
        m_envio.paginaOrdemCompra = paginaVisivel(TabSheetOrdemCompra);
        TRetornoManager retorno;
        m_envio.EnviarLoteNFe(selecao, retorno);
        // The other half of the payment steps, after the lot: invoicing, boletos and card captures
        // follow the transmission of the notes.
        if (romaneio) {
            passo("enviarFaturamentoSupplierPay", selecao);
            passo("solicitarBoletosSupplierPay", selecao);
            passo("capturarTransacoesCartao", selecao);
        }
        // A blank line between the sending and what comes after it.
        exibirLog(QString(), CorLog::Preto);
        passo("processarBoletosAposAutorizacao", selecao);
        passo("ValePallet", selecao);
        try {
            // The steps above walk the same selection and may leave it on any row, so the voucher
            // is asked for the first note explicitly.
            selecao.First();
            (void)VisualizaValePallet(Q_ValePallet, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            // The voucher is a courtesy of the lot: its failure changes no note.
        }
        // After the boletos and the voucher, and before the transport integrations: from here on
        // the page shows the new situations.
        reselecionarDocumentos(selecao);
        if (utilizaSistemaMonitoramento)
            passo("enviarViagemMonitoramento", selecao);
        if (utilizaIntegracaoSafeTrace)
            passo("enviarRomaneiosSafeTrace", selecao);
        // Asks the raw setting and then the layout. With monitoring on, layout 'R' was served by
        // enviarViagemMonitoramento above, 'T' and 'A' are served here, and any other layout has
        // no step. The two tests cannot both hold for one company.
        if (Q_ParametrosVendas.Active()
            && Q_ParametrosVendas.FieldByName(QStringLiteral("MONITORAMENTO_VIAGEM")).AsInteger() == 1) {
            const QString layout = Q_ParametrosVendas.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString();
            if (layout == u"T" || layout == u"A")
                passo("enviarIntegracaoMonitoramentoViagem", selecao);
        }
    } catch (const EAbort&) {
        // The list is refreshed for a cancelled send too, and the exception goes on so that
        // btnEnviaClick skips the remaining steps and unlocks the buttons.
        reselecionarDocumentos(selecao);
        throw;
    } catch (const std::exception& e) {
        reselecionarDocumentos(selecao);
        // An empty red line sets the error apart. Because its text is empty it does not raise the
        // message box; the next call, with the real text, can.
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

void TF_eDoc::btnResolveClick()
{
    // The same sequence of checks as in btnEnviaClick, with the same reason for its order: nothing
    // is locked until all of them have passed.
    controlarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                   mtWarning, {mbOK});
        return;
    }
    if (!podeAlterarDocumentos())
        return;
    if (verificarAbaMDFeAtiva()) {
        resolverMDFeFacade();
        return;
    }
    if (verificarAbaCTeAtiva()) {
        resolverCTeFacade();
        return;
    }
    if (verificarAbaNFSeAtiva()) {
        resolverNFSeFacade();
        return;
    }
    habilitarBotoes(false, false);
    try {
        // The selection is built inside the protected block, so that a failure in reopening the
        // query also unlocks the buttons.
        resolverNFeFacade(selecionarNFe());
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

// Settles notes whose sending was left without a definite result, then runs the payment steps that
// follow from it. Errors are handled as in enviarNFe: reread the list, log ordinary failures, pass
// EAbort on.
void TF_eDoc::resolverNFeFacade(TQuery& Q_Notas)
{
    RichProgresso->clear();
    const ModoNFe modo = m_envio.lerModoNFe();
    // Emission codes 1 and 3 are let through and the others stop with a message. This is the code
    // of the form, read through the sender's callback, not the position in comboModo.
    if (modo.forma.codigo != 1 && modo.forma.codigo != 3) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), mtWarning, {mbOK});
        return;
    }
    try {
        if (m_envio.validarSelecaoEnvioNFe(Q_Notas, QStringLiteral("R")))
            m_envio.resolverNotas(Q_Notas);
        // The page is reread before the payment steps, so that the situations are already visible
        // while those run.
        reselecionarDocumentos(Q_Notas);
        passo("enviarFaturamentoSupplierPay", Q_Notas);
        passo("solicitarBoletosSupplierPay", Q_Notas);
        passo("capturarTransacoesCartao", Q_Notas);
        // Comes after the invoicing steps and belongs to resolving alone: the send has no
        // counterpart for it.
        passo("cancelarFaturamentoSupplierPay", Q_Notas);
    } catch (const EAbort&) {
        reselecionarDocumentos(Q_Notas);
        throw;
    } catch (const std::exception& e) {
        reselecionarDocumentos(Q_Notas);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

// Mails one note and keeps an ordinary failure to the log, so a caller going through several notes
// can carry on with the next one.
void TF_eDoc::enviarEmailNFe(const QString& chave, const QString& destinatario, const QString& numero,
                             double id_entidade)
{
    try {
        m_envio.enviarEmailNFe(chave, destinatario, numero, id_entidade);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The auxiliary buttons are enabled along with the rest, as the first argument already
        // covers all of them.
        habilitarBotoes(true, true);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

void TF_eDoc::btnReenviaClick()
{
    // The visible page decides inside this call which documents are mailed; the steps after it
    // concern loading lists alone.
    reenviarEmailFacade();
    // The loading list's carrier e-mails and expedition files follow the
    // resend of its notes.
    if (!verificarAbaMDFeAtiva() && !verificarAbaNFSeAtiva() && paginaVisivel(TabSheetRomaneio)) {
        // Built again from the grid rather than reused, so the steps get the notes ticked at this
        // moment and a query placed on its first row.
        TQuery& selecao = selecionarNFe();
        passo("EnviarEmailTransportadora", selecao);
        passo("enviarArquivosExpedicao", selecao);
    }
}

void TF_eDoc::btnExportaClick() { exportarXmlFacade(); }

void TF_eDoc::btnInutilizaClick()
{
    // Cleared here, before the page is looked at, so that the log holds the messages of this
    // operation only.
    RichProgresso->clear();
    inutilizarFacade();
}

// Writes the XML of one document into a folder; the sender is told whether the page is NFS-e. In
// contrast to enviarEmailNFe a failure is passed on after being shown, which stops a caller that
// is exporting several documents.
void TF_eDoc::exportarXmlDocumento(const QString& chave, const QString& pasta, double id)
{
    try {
        m_envio.exportarXmlDocumento(chave, pasta, id, paginaVisivel(TabSheetNFSe));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        MessageBox(QStringLiteral("Problemas ao exportar XML!\r") + texto, windowTitle(), MB_ICONERROR);
        habilitarBotoes(true, true);
        // A new Exception carries the text alone, without the original type. Callers can rely on
        // receiving Exception here, while EAbort still arrives as itself.
        throw Exception(texto);
    }
}

// The observations.

bool TF_eDoc::verificaSelecaoObservacoes(TQuery& query)
{
    int linhas = 0;
    int naoDigitacao = 0;
    int canceladas = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++linhas;
        const QString situacao = query.FieldByName(QStringLiteral("SITUACAO")).AsString();
        naoDigitacao += situacao != u"D" ? 1 : 0;
        canceladas += situacao == u"C" ? 1 : 0;
    }
    query.First();
    if (linhas == 0) {
        MessageDlg(QStringLiteral("Selecione uma nota para prosseguir!"), mtWarning, {mbOK});
        return false;
    }
    // A lone note in 'D' passes, as nothing counts against it. A lone note in 'A' is refused. A
    // lone note in 'C' passes too, because the second condition lets cancelled notes through; the
    // editor is then told the situation.
    if (naoDigitacao > 0 && canceladas == 0) {
        MessageDlg(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"), mtWarning,
                   {mbOK});
        return false;
    }
    return true;
}

void TF_eDoc::observacoes()
{
    // Both observation buttons come here. The page tests in selecionarNFe tell loading list and
    // purchase order apart, so no argument is needed.
    TQuery& selecao = selecionarNFe();
    if (!verificaSelecaoObservacoes(selecao))
        return;
    // The editor works on one document: the first of the selection, in the order of that query,
    // even when several are ticked.
    selecao.First();
    const QString situacao = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
    Q_Observacoes.Close();
    Q_Observacoes.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .SetAsFloat(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    // The statement joins four kinds of document. With these two parameters null, the comparisons
    // in the CT-e and MDF-e parts are never true in SQL, so only the entry note and the sale note
    // can contribute a row.
    Q_Observacoes.ParamByName(QStringLiteral("ID_CTE")).SetValue(QVariant());
    Q_Observacoes.ParamByName(QStringLiteral("ID_MDFE")).SetValue(QVariant());
    Q_Observacoes.Open();
    TF_eDocObservacao editor(this);
    editor.prc_set_situacaoDocumento(situacao);
    // The type comes from the row found, 'ne' for an entry note or 'ns' for a sale note, and tells
    // the editor where the text belongs. With no row the type is empty.
    editor.prc_set_tipoObservacao(
        Q_Observacoes.IsEmpty() ? QString() : Q_Observacoes.FieldByName(QStringLiteral("TIPO")).AsString());
    editor.prc_set_database(BaseDeDados());
    editor.prc_set_dsObservacoes(DS_Observacoes);
    // All of the setters come before ShowModal, which blocks until the editor is closed; the
    // editor is a local object and is gone when this method returns.
    editor.prc_set_telaEdoc(*this);
    (void)ShowModal(editor);
}

void TF_eDoc::btnObservacoesRomaneioClick() { observacoes(); }
void TF_eDoc::btnObservacoesCompraGadoClick() { observacoes(); }

// The key and the freight letters.

void TF_eDoc::CopiarChaveAcesso1Click()
{
    // Does nothing when no note is loaded, so that the clipboard is not overwritten with an empty
    // text.
    if (Q_NFe.Active() && !Q_NFe.IsEmpty())
        QGuiApplication::clipboard()->setText(Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
}

void TF_eDoc::DBText4Click()
{
    // exec waits for the choice, so the menu can live on the stack. The copy has been made by the
    // time it returns.
    QMenu ppChaveAcesso(this);
    ppChaveAcesso.setObjectName(QStringLiteral("ppChaveAcesso"));
    ppChaveAcesso.addAction(QStringLiteral("Copiar Chave Acesso"), this, &TF_eDoc::CopiarChaveAcesso1Click);
    ppChaveAcesso.exec(QCursor::pos());
}

bool TF_eDoc::eventFilter(QObject* objeto, QEvent* evento)
{
    // Acts on the release of the button, like an ordinary click. Returning true ends the event
    // here; all other events, and those of other objects, go on to the base form.
    if (objeto == DBText4 && evento->type() == QEvent::MouseButtonRelease) {
        DBText4Click();
        return true;
    }
    return TF_Single_Form5::eventFilter(objeto, evento);
}

// Creates the entry notes of freight letters through the database package. Letters in the first
// query get theirs without a check; those in the second, printed before, get one only if none
// exists yet. The parameters have the names of the screen's members and hide them inside this
// method.
void TF_eDoc::geraNotaEntradaCartaFrete(TQuery& Q_CartaFrete, TQuery& Q_CartaFreteImpressa)
{
    // A fresh query for every call, so no parameter or statement is carried over from one CT-e to
    // the next.
    const auto gera = [](double idCte) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("BEGIN ZELVA_FIS.PKG_CTE.gerar_nota_entrada_carta_frete(:id_cte); END;"));
        q.ParamByName(QStringLiteral("id_cte")).SetAsFloat(idCte);
        q.ExecSQL();
    };
    if (Q_CartaFrete.Active())
        for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next())
            gera(Q_CartaFrete.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    // The first query has already been dealt with at this point, so leaving here skips the printed
    // letters and nothing else.
    if (!Q_CartaFreteImpressa.Active())
        return;
    for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next()) {
        // Looks for an entry note with the same letter number. Finding one means an earlier run
        // has created it, and generating again would give the letter a second note.
        const QVariant nota =
            PegaValorCampo(QStringLiteral("ZELVA_MAT.NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                           QStringLiteral("SEQUENCIAL_CARTA_FRETE"), QString(),
                           Q_CartaFreteImpressa.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).Value());
        // The lookup can report nothing found either as a null value or as an invalid one, so both
        // count as missing.
        if (nota.isNull() || !nota.isValid())
            gera(Q_CartaFreteImpressa.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    }
}

namespace {

// The server's branch of the factory makes this screen.
const RegistroCriadorGerenciador registroServidor(RamoGerenciador::Servidor,
                                                  [] { return std::make_shared<TF_eDoc>(); });

// "nfe:9001" or "romaneio:9060,9061".
std::pair<QString, QList<qint64>> paginaEChaves(const QString& registro)
{
    // An empty record stands for the sample note. One made only of spaces is not empty here: it is
    // trimmed to nothing and refused below for lack of a colon.
    const QString texto = registro.isEmpty() ? QStringLiteral("nfe:9001") : registro.trimmed();
    const qsizetype doisPontos = texto.indexOf(u':');
    // Covers two cases with one test: -1 when there is no colon and 0 when the text begins with
    // it, that is, no page name.
    if (doisPontos <= 0)
        throw Exception(
            QStringLiteral("--registro de TF_eDoc é <página>:<chaves> (nfe:9001, romaneio:9060,9061, ordemcompra:9080,"
                           " nfse:9761,9762, mdfe:7581,7582,7583),"
                           " não \"%1\".")
                .arg(texto));
    QList<qint64> chaves;
    // Empty pieces are dropped, so "9060,,9061" gives two keys and a comma at the end does no
    // harm. Spaces around a number are accepted.
    for (const QString& parte : texto.mid(doisPontos + 1).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        chaves << parte.trimmed().toLongLong(&ok);
        // toLongLong returns 0 for text that is not a number; ok is what tells it from a real
        // zero, so one bad piece rejects the whole record.
        if (!ok)
            throw Exception(QStringLiteral("\"%1\" não é uma chave de TF_eDoc.").arg(parte));
    }
    // Reached for a record such as "nfe:", where a page is named but nothing follows. Callers can
    // therefore take the first key without testing the list.
    if (chaves.isEmpty())
        throw Exception(QStringLiteral("--registro de TF_eDoc sem chave: \"%1\".").arg(texto));
    // The page name is lowered, so "NFE:9001" and "nfe:9001" open the same page; the comparisons
    // made with it use small letters.
    return {texto.left(doisPontos).toLower(), chaves};
}

}  // namespace

}  // namespace zelva::edoc

// Registers the screen so that it can be opened by a text record. The function below does what the
// callers of the gerenciar methods do: fills the key list where the page reads one, then calls the
// preparar method. It hands back the prepared dialog instead of showing it, and throws when there
// is nothing to show.
ZELVA_SCREEN(
    TF_eDoc,
    {.caption = "Gerenciador e-Doc",
     .openedBy = "o navegador de notas de compra, os romaneios e as ordens de compra de gado, pela fábrica de "
                 "gerenciadores (MENSAGEIRO \"M\")",
     .record = "nfe:<nota>, romaneio:<romaneios separados por vírgula>, ordemcompra:<ordem>, nfse:<notas separadas "
               "por vírgula> ou mdfe:<manifestos separados por vírgula>; sem ele, nfe:9001 sem consultar o servidor"},
    [](const QString& registro) -> std::unique_ptr<QDialog> {
        const auto [pagina, chaves] = zelva::edoc::paginaEChaves(registro);
        auto tela = std::make_unique<zelva::edoc::TF_eDoc>();
        // The demo's own server is no real one: the screen taken without a
        // record does not ask it.
        tela->consultaServidorAoAbrir = !registro.isEmpty();
        // Each branch stores the answer of its preparar method here, and a single test at the end
        // deals with all of them.
        bool pronta = false;
        if (pagina == u"nfe") {
            // The single note page takes the first key; further ones in the record are ignored.
            // The purchase order does the same.
            pronta = tela->prepararNFe(int(chaves.first()));
        } else if (pagina == u"romaneio") {
            // The key has to be emptied before the numbers go in and filled before
            // prepararRomaneio, which opens its query at once. Leftover numbers would bring other
            // lists onto the page.
            zelva::LimpaClausulaIn(14);
            for (const qint64 romaneio : chaves)
                zelva::InsereClausulaIn(14, double(romaneio));
            pronta = tela->prepararRomaneio();
        } else if (pagina == u"ordemcompra") {
            pronta = tela->prepararOrdemCompra(int(chaves.first()));
        } else if (pagina == u"nfse") {
            // The notes go to the screen as its callers hand them: listed
            // under a key of ZELVA.CLAUSULA_IN.
            constexpr int kChaveNFSe = 18;
            zelva::LimpaClausulaIn(kChaveNFSe);
            for (const qint64 nota : chaves)
                zelva::InsereClausulaIn(kChaveNFSe, double(nota));
            // This page is told its key as an argument, because its query takes the key as a
            // parameter; the loading list, CT-e and trip queries have theirs written in the
            // statement.
            pronta = tela->prepararNFSe(kChaveNFSe);
        } else if (pagina == u"cte" || pagina == u"viagem") {
            // Key 15 is the one written in Q_Cte and 14 the one in Q_Viagem. Exchanging them would
            // leave the page empty or filled with rows left for something else.
            const int chave = pagina == u"cte" ? 15 : 14;
            zelva::LimpaClausulaIn(chave);
            for (const qint64 documento : chaves)
                zelva::InsereClausulaIn(chave, double(documento));
            pronta = pagina == u"cte" ? tela->prepararCTe() : tela->prepararViagem();
        } else if (pagina == u"mdfe") {
            // Key 16 receives the manifests, following the same pattern of emptying, filling and
            // then preparing.
            zelva::LimpaClausulaIn(16);
            for (const qint64 manifesto : chaves)
                zelva::InsereClausulaIn(16, double(manifesto));
            pronta = tela->prepararMDFe();
        } else {
            // A page name that matches none of the branches ends here. The unique_ptr frees the
            // screen already created.
            throw zelva::Exception(
                QStringLiteral("A página \"%1\" de TF_eDoc ainda não está disponível nesta versão.").arg(pagina));
        }
        // The preparar methods have warned the user by now; the exception tells the registry that
        // there is no screen to show, and the dialog is destroyed on the way out.
        if (!pronta)
            throw zelva::Exception(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado em ")
                                   + registro);
        return tela;
    })
