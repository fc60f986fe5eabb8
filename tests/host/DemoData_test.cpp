// The demo database as the screens and jobs meet it: every hand-made key
// past what the sequences draw, every demo title open on its screens, and
// the boleto run counting what it wrote.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include "frame/fiscal/InscricaoEstadual.h"
#include "host/DemoLibrary.h"
#include "host/HostSession.h"
#include "host/Jobs.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::host {
namespace {

// Each sequence of the system and the key it numbers. A new sequence fails
// the test until it is listed here, so no sequence escapes the comparison.
struct Numeracao {
    // With its schema, written exactly as the database's own list of sequences gives it, since the
    // two are compared as text.
    const char* sequencia;
    // DUAL for a sequence whose numbers no table keeps.
    const char* tabela;
    // Put into the query as it stands, so the constant 0 is allowed. Together with DUAL it makes
    // the highest key 0, and the sequence need only draw a positive number.
    const char* coluna;
};
// The order of the rows does not matter. Two sequences may number the same key, as
// SEQ_TITULO_PAGAR and SQ_TITULO_PAGAR do, and then each of them must be past the highest key on
// its own.
const Numeracao kNumeracoes[] = {
    {"ZELVA.SQ_NOTIFICACAO", "ZELVA.NOTIFICACAO", "ID_NOTIFICACAO"},
    {"ZELVA.SQ_NOTIFICACAO_ANEXO", "ZELVA.NOTIFICACAO_ANEXO", "ID_NOTIFICACAO_ANEXO"},
    {"ZELVA.SQ_PREFERENCIA_USUARIO", "ZELVA.PREFERENCIA_USUARIO", "ID_PREFERENCIA_USUARIO"},
    {"ZELVA.SQ_USUARIO_PREFERENCIAS", "ZELVA.USUARIO_PREFERENCIAS", "ID_USUARIO_PREFERENCIAS"},
    {"ZELVA_AGR.SQ_PROPRIEDADE_RURAL", "ZELVA_AGR.PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL"},
    {"ZELVA_COOP.SQ_COOPERADO", "ZELVA_COOP.COOPERADO", "ID_COOPERADO"},
    {"ZELVA_FIN.SEQ_CONTA_CORRENTE", "ZELVA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE"},
    {"ZELVA_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO", "ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO", "SEQUENCIAL_ITEM_PAGAMENTO"},
    {"ZELVA_FIN.SEQ_ITEM_PAGAMENTO_TRANSF", "ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA", "ID_ITEM_PAGAMENTO_TRANSF"},
    {"ZELVA_FIN.SEQ_PAGAMENTO_ELETRONICO", "ZELVA_FIN.PAGAMENTO_ELETRONICO", "SEQUENCIAL_PAGAMENTO"},
    {"ZELVA_FIN.SEQ_TITULO_PAGAR", "ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZELVA_FIN.SEQ_TITULO_PAGAR_MODALIDADE", "ZELVA_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE"},
    {"ZELVA_FIN.SQ_AGENTE_VENDEDOR", "ZELVA_FIN.AGENTE_VENDEDOR", "ID_AGENTE_VENDEDOR"},
    {"ZELVA_FIN.SQ_ANEXO_CLIENTE", "ZELVA_FIN.ANEXO_CLIENTE", "ID_ANEXO"},
    {"ZELVA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO", "ZELVA_FIN.BANCO_PRODUTO_FINANCEIRO", "ID_BANCO_PRODUTO_FINANCEIRO"},
    {"ZELVA_FIN.SQ_CHEQUE_PRE", "ZELVA_FIN.CHEQUE_PRE", "SEQUENCIAL_CHEQUE_PRE"},
    {"ZELVA_FIN.SQ_CIDADE", "ZELVA_FIN.CIDADE", "ID_CIDADE"},
    {"ZELVA_FIN.SQ_CLIENTE_CND", "ZELVA_FIN.CLIENTE_CND", "ID_CLIENTE_CND"},
    {"ZELVA_FIN.SQ_CLIENTE_CONTATO", "ZELVA_FIN.CLIENTE_CONTATO", "ID_CLIENTE_CONTATO"},
    {"ZELVA_FIN.SQ_CLIENTE_DOCUMENTOS", "ZELVA_FIN.CLIENTE_DOCUMENTOS", "ID_CLIENTE_DOCUMENTO"},
    {"ZELVA_FIN.SQ_CLIENTE_ETIQUETA", "ZELVA_FIN.CLIENTE_ETIQUETA", "ID_CLIENTE_ETIQUETA"},
    {"ZELVA_FIN.SQ_CLIENTE_FORNECEDOR", "ZELVA_FIN.CLIENTE_FORNECEDOR", "ID_CLIENTE_FORNECEDOR"},
    {"ZELVA_FIN.SQ_CLIENTE_PROPRIETARIO", "ZELVA_FIN.CLIENTE_PROPRIETARIO", "ID_CLIENTE_PROPRIETARIO"},
    {"ZELVA_FIN.SQ_CLIENTE_REPRESENTANTE", "ZELVA_FIN.CLIENTE_REPRESENTANTE", "ID_CLIENTE_REPRESENTANTE"},
    {"ZELVA_FIN.SQ_CLIENTE_TABELA_PRECO", "ZELVA_FIN.CLIENTE_TABELA_PRECO", "ID_CLIENTE_TABELA_PRECO"},
    {"ZELVA_FIN.SQ_COMENTARIO_TITULO_RECEBER", "ZELVA_FIN.COMENTARIO_TITULO_RECEBER", "ID_COMENTARIO_TITULO_RECEBER"},
    {"ZELVA_FIN.SQ_CONFIG_BOLETO", "ZELVA_FIN.CONFIG_BOLETO", "SEQUENCIAL_CONFIG_BOLETO"},
    {"ZELVA_FIN.SQ_CONVERSAO_TITULO_RECEBER", "ZELVA_FIN.CONVERSAO_TITULO_RECEBER", "SEQUENCIAL_CONVERSAO"},
    {"ZELVA_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO", "ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO",
     "ID_CRITERIO_PAGAMENTO_COMISSAO"},
    {"ZELVA_FIN.SQ_CUSTO_TITULO_PAGAR", "ZELVA_FIN.CUSTO_TITULO_PAGAR", "ID_CUSTO_TITULO_PAGAR"},
    {"ZELVA_FIN.SQ_DEPENDENTES", "ZELVA_FIN.DEPENDENTES", "SEQUENCIAL_DEPENDENTES"},
    {"ZELVA_FIN.SQ_ESPECIE_COBRANCA_CLIENTE", "ZELVA_FIN.ESPECIE_COBRANCA_CLIENTE", "ID_ESPECIE_COBRANCA_CLIENTE"},
    {"ZELVA_FIN.SQ_ESPECIE_COBRANCA_REPRES", "ZELVA_FIN.ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA_REPRES"},
    {"ZELVA_FIN.SQ_CONTA_CORRENTE_ENTIDADE", "ZELVA_FIN.CONTA_CORRENTE_ENTIDADE", "ID_CONTA_CORRENTE_ENTIDADE"},
    {"ZELVA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE", "ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE", "ID_HISTORICO_BLOQUEIO"},
    {"ZELVA_FIN.SQ_HISTORICO_CANCELAMENTO_REC", "ZELVA_FIN.HISTORICO_CANCELAMENTO_RECEBER",
     "ID_HISTORICO_CANCELAMENTO"},
    {"ZELVA_FIN.SQ_HISTORICO_HOMOLOGACAO", "ZELVA_FIN.HISTORICO_HOMOLOGACAO", "ID_HISTORICO_HOMOLOGACAO"},
    {"ZELVA_FIN.SQ_HISTORICO_OCORRENCIA", "ZELVA_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA"},
    {"ZELVA_FIN.SQ_HISTORICO_PLUGBOLETO", "ZELVA_FIN.HISTORICO_PLUGBOLETO", "ID_HISTORICO_PLUGBOLETO"},
    {"ZELVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO", "ZELVA_FIN.HISTORICO_CONCILIACAO_EXTRATO",
     "ID_HISTOR_CONCILIACAO_EXTRATO"},
    {"ZELVA_FIN.SQ_INSTRUCAO_CLIENTE", "ZELVA_FIN.INSTRUCAO_CLIENTE", "ID_INSTRUCAO_CLIENTE"},
    {"ZELVA_FIN.SQ_INSTRUCAO_TITULO", "ZELVA_FIN.INSTRUCAO_TITULO", "SEQUENCIAL_INSTRUCAO_RECEBER"},
    {"ZELVA_FIN.SQ_ITEM_CONVERSAO_RECEBER", "ZELVA_FIN.ITEM_CONVERSAO_RECEBER", "ID_ITEM_CONVERSAO_RECEBER"},
    {"ZELVA_FIN.SQ_LIMITE_SOLICITACAO", "ZELVA_FIN.LIMITE_SOLICITACAO", "ID_LIMITE_SOLICITACAO"},
    {"ZELVA_FIN.SQ_LINK_RECEBIMENTO_CHEQUE", "ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE", "ID_LINK_RECEBIMENTO_CHEQUE"},
    {"ZELVA_FIN.SQ_LINK_RECEBIMENTO_NOTA", "ZELVA_FIN.LINK_RECEBIMENTO_NOTA", "ID_LINK_RECEBIMENTO_NOTA"},
    {"ZELVA_FIN.SQ_LOCAL_ENTREGA", "ZELVA_FIN.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA"},
    {"ZELVA_FIN.SQ_MOVIMENTO_BANCARIO", "ZELVA_FIN.MOVIMENTO_BANCARIO", "SEQUENCIAL_MOVIMENTO_BANCARIO"},
    {"ZELVA_FIN.SQ_OCORRENCIA_CLIENTE", "ZELVA_FIN.OCORRENCIA_CLIENTE", "SEQUENCIAL_OCORRENCIA_CLIENTE"},
    {"ZELVA_FIN.SQ_RECEBIMENTO_FATURA", "ZELVA_FIN.RECEBIMENTO_FATURA", "ID_RECEBIMENTO_FATURA"},
    {"ZELVA_FIN.SQ_RECEBIMENTO_TITULO", "ZELVA_FIN.RECEBIMENTO_TITULO", "ID_RECEBIMENTO_TITULO"},
    {"ZELVA_FIN.SQ_RECEBIMENTO_TITULO_CHEQUE", "ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE", "ID_RECEBIMENTO_TITULO_CHEQUE"},
    {"ZELVA_FIN.SQ_REGIAO_REPRESENTANTE", "ZELVA_FIN.REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_REPRESENTANT"},
    {"ZELVA_FIN.SQ_SERASA_PEFIN_ITEM", "ZELVA_FIN.SERASA_PEFIN_ITEM", "ID_SERASA_PEFIN_ITEM"},
    {"ZELVA_FIN.SQ_SUPLENTE", "ZELVA_FIN.SUPLENTE", "ID_SUPLENTE"},
    {"ZELVA_FIN.SQ_TIPO_CODBAR", "ZELVA_FIN.TIPO_CODBAR", "ID_TIPO_CODBAR"},
    {"ZELVA_FIN.SQ_TITULO_PAGAR", "ZELVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZELVA_FIN.SQ_TITULO_PAGAR_ANEXOS", "ZELVA_FIN.TITULO_PAGAR_ANEXOS", "ID_TITULO_PAGAR_ANEXOS"},
    {"ZELVA_FIN.SQ_TITULO_PAGAR_APROVACAO", "ZELVA_FIN.TITULO_PAGAR_APROVACAO", "ID_TITULO_PAGAR_APROVACAO"},
    {"ZELVA_FIN.SQ_TITULO_RECEBER", "ZELVA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER"},
    {"ZELVA_FIN.SQ_TITULO_RECEBER_ANEXO", "ZELVA_FIN.TITULO_RECEBER_ANEXO", "ID_TITULO_RECEBER_ANEXO"},
    {"ZELVA_FIN.SQ_TITULO_RECEBER_BOLETO", "ZELVA_FIN.TITULO_RECEBER_BOLETO", "ID_TITULO_RECEBER_BOLETO"},
    {"ZELVA_FIN.SQ_TITULO_RECEBER_OBSERVACAO", "ZELVA_FIN.TITULO_RECEBER_OBSERVACAO", "ID_TITULO_RECEBER_OBSERVACAO"},
    {"ZELVA_FIN.SQ_TITULO_RECEB_INCONSISTENCIA", "ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA",
     "ID_TITULO_RECEB_INCONSISTENCIA"},
    {"ZELVA_FIN.SQ_WORK_CHEQUE", "ZELVA_FIN.WORK_CHEQUE", "ID_FORMULARIO"},
    {"ZELVA_FIN.SQ_WORK_RECEBIMENTO", "ZELVA_FIN.WORK_RECEBIMENTO", "ID_FORMULARIO"},
    {"ZELVA_FIS.SQ_CONTA_CONTABIL", "ZELVA_FIS.CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL"},
    {"ZELVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO", "ZELVA_FIS.CTE_CARTA_FRETE_EMISSAO", "ID_CTE_CARTA_FRETE_EMISSAO"},
    {"ZELVA_FIS.SQ_CTE_INUTILIZACAO", "ZELVA_FIS.CTE_INUTILIZACAO", "ID_CTE_INUTILIZACAO"},
    {"ZELVA_FIS.SQ_CTE_NUMERO_LOTE", "DUAL", "0"},
    {"ZELVA_FIS.SQ_LAYOUT_NOTA_FISCAL", "ZELVA_FIS.LAYOUT_NOTA_FISCAL", "ID_LAYOUT_NOTA_FISCAL"},
    {"ZELVA_FIS.SQ_MDFE_MOTORISTA", "ZELVA_FIS.MDFE_MOTORISTA", "ID_MDFE_MOTORISTA"},
    {"ZELVA_FIS.SQ_MDFE_NUMERO_LOTE", "DUAL", "0"},
    {"ZELVA_FIS.SQ_MDFE_SEGURO_AVERBACAO", "ZELVA_FIS.MDFE_SEGURO_AVERBACAO", "ID_MDFE_SEGURO_AVERBACAO"},
    {"ZELVA_FIS.SQ_PARAMETRO_CLIENTE", "ZELVA_FIS.PARAMETRO_CLIENTE", "ID_PARAMETRO_CLIENTE"},
    {"ZELVA_FIS.SQ_PARAMETRO_FORNECEDOR", "ZELVA_FIS.PARAMETRO_FORNECEDOR", "ID_PARAMETRO_FORNECEDOR"},
    {"ZELVA_GER.SQ_OBJETO_FUNCIONARIO", "ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO", "SEQUENCIAL_OBJETO_FUNCIONARIO"},
    {"ZELVA_MAT.SEQ_FORNECEDOR", "ZELVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR"},
    {"ZELVA_MAT.SQ_APROVACAO_ORDEM_COMPRA", "ZELVA_MAT.APROVACAO_ORDEM_COMPRA", "SEQUENCIAL_APROVACAO_ORDEM"},
    {"ZELVA_MAT.SQ_CONTA_CATEGORIA", "ZELVA_MAT.CONTA_CATEGORIA", "SEQUENCIAL_CONTA_CATEGORIA"},
    {"ZELVA_MAT.SQ_FRETE_NOTA_ENTRADA", "ZELVA_MAT.FRETE_NOTA_ENTRADA", "SEQUENCIAL_FRETE_NOTA_ENTRADA"},
    {"ZELVA_MAT.SQ_HISTORICO_BLOQUEIO_FORNEC", "ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR",
     "SEQUENCIAL_HISTORICO_BLOQUEIO"},
    {"ZELVA_MAT.SQ_ID_ARMAZEM", "ZELVA_MAT.ARMAZEM", "ID_ARMAZEM"},
    {"ZELVA_MAT.SQ_INTEGRACAO_LOG", "ZELVA_MAT.INTEGRACAO_LOG", "ID_INTEGRACAO_LOG"},
    {"ZELVA_MAT.SQ_INUTILIZACAO_NFE", "ZELVA_MAT.INUTILIZACAO_NFE", "ID_INUTILIZACAO_NFE"},
    {"ZELVA_MAT.SQ_ITEM_ENTRADA", "ZELVA_MAT.ITEM_ENTRADA", "ID_ITEM_ENTRADA"},
    {"ZELVA_MAT.SQ_ITEM_NOTA_SERVICO", "ZELVA_MAT.ITEM_NOTA_SERVICO", "SEQUENCIAL_ITEM_NOTA_SERVICO"},
    {"ZELVA_MAT.SQ_LOTE_VALIDADE", "ZELVA_MAT.LOTE_VALIDADE", "ID_LOTE_VALIDADE"},
    {"ZELVA_MAT.SQ_MATERIAL_FORNECEDOR", "ZELVA_MAT.MATERIAL_FORNECEDOR", "SEQUENCIAL_MATERIAL_FORNECEDOR"},
    {"ZELVA_MAT.SQ_NOTA_ENTRADA_CUSTO", "ZELVA_MAT.NOTA_ENTRADA_CUSTO", "ID_NOTA_ENTRADA_CUSTO"},
    {"ZELVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA", "ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", "ID_OBJETO_CUSTO_ITEM_ENTRADA"},
    {"ZELVA_MAT.SQ_OCORRENCIA_FORNECEDOR", "ZELVA_MAT.OCORRENCIA_FORNECEDOR", "ID_OCORRENCIA_FORNECEDOR"},
    {"ZELVA_MAT.SQ_TRIBUTACAO_ENTRADA", "ZELVA_MAT.TRIBUTACAO_ENTRADA", "SEQUENCIAL_TRIBUTACAO_ENTRADA"},
    {"ZELVA_NFE.SQ_NOTA_FISCAL_CCE", "ZELVA_NFE.NOTA_FISCAL_CCE", "ID_NOTA_FISCAL_CCE"},
    {"ZELVA_NFE.SQ_NOTA_FISCAL_EVENTOS", "ZELVA_NFE.NOTA_FISCAL_EVENTOS", "ID_NOTA_FISCAL_EVENTOS"},
    // The NF-e lots' numbers go to the server and are kept by no table.
    {"ZELVA_NFE.SQ_NUMERO_LOTE", "DUAL", "0"},
    // So do those of the coupons sent as NFC-e or as NF-e.
    {"ZELVA_PDV.SQ_NUMERO_LOTE_NFCE", "DUAL", "0"},
    {"ZELVA_PDV.SQ_NUMERO_LOTE_NFE", "DUAL", "0"},
    {"ZELVA_PDV.SQ_PDV_LOG_TIPO_EMISSAO", "ZELVA_PDV.PDV_LOG_TIPO_EMISSAO", "ID_PDV_LOG_TIPO_EMISSAO"},
    {"ZELVA_PEC.SQ_ASSESSOR_PECUARIO", "ZELVA_PEC.ASSESSOR_PECUARIO", "ID_ASSESSOR_PECUARIO"},
    {"ZELVA_PEC.SQ_ITEM_DESCRICAO_NOTA", "ZELVA_PEC.ITEM_DESCRICAO_NOTA", "ID_ITEM_DESCRICAO_NOTA"},
    {"ZELVA_PEC.SQ_ITEM_ESPECIE_NOTA", "ZELVA_PEC.ITEM_ESPECIE_NOTA", "ID_ITEM_ESPECIE_NOTA"},
    {"ZELVA_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO", "ZELVA_PEC.ORDEM_COMPRA_MONITORAMENTO",
     "ID_ORDEM_COMPRA_MONITORAMENTO"},
    {"ZELVA_PEC.SQ_PECUARISTA", "ZELVA_PEC.PECUARISTA", "ID_PECUARISTA"},
    {"ZELVA_PEC.SQ_PECUARISTA_ASSINATURA", "ZELVA_PEC.PECUARISTA_ASSINATURA", "ID_PECUARISTA_ASSINATURA"},
    {"ZELVA_PEC.SQ_PECUARISTA_DOCUMENTOS", "ZELVA_PEC.PECUARISTA_DOCUMENTOS", "ID_PECUARISTA_DOCUMENTOS"},
    {"ZELVA_PEC.SQ_PECUARISTA_PROC_JUDICIAL", "ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL", "ID_PECUARISTA_PROC_JUDICIAL"},
    {"ZELVA_PEC.SQ_PROPRIEDADE_RURAL", "ZELVA_PEC.PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL"},
    {"ZELVA_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA", "ZELVA_PEC.PROPRIEDADE_RURAL_DISTANCIA",
     "ID_PROPRIEDADE_RURAL_DISTANCIA"},
    {"ZELVA_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS", "ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS", "ID_PROPRIEDADE_RURAL_DOCTOS"},
    {"ZELVA_RH.SQ_CODIGO_RE", "ZELVA_RH.FUNCIONARIO", "CODIGO_RE"},
    {"ZELVA_RH.SQ_DEPENDENTE", "ZELVA_RH.DEPENDENTE", "ID_DEPENDENTE"},
    {"ZELVA_RH.SQ_FUNCIONARIO", "ZELVA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO"},
    {"ZELVA_RH.SQ_FUNCIONARIO_ARQUIVO", "ZELVA_RH.FUNCIONARIO_ARQUIVO", "ID_FUNCIONARIO_ARQUIVO"},
    {"ZELVA_RH.SQ_FUNCIONARIO_REFERENCIA", "ZELVA_RH.FUNCIONARIO_REFERENCIA", "ID_FUNCIONARIO_REFERENCIA"},
    {"ZELVA_RH.SQ_FUNCIONARIO_EMPRESA", "ZELVA_RH.FUNCIONARIO_EMPRESA", "SEQUENCIAL_FUNCIONARIO_EMPRESA"},
    {"ZELVA_RH.SQ_SUBORDINADO", "ZELVA_RH.FUNCIONARIO_SUBORDINADO", "SEQUENCIAL_SUBORDINADO"},
    {"ZELVA_VEN.SEQ_ENTIDADE", "ZELVA_VEN.ENTIDADE", "ID_ENTIDADE"},
    {"ZELVA_VEN.SQ_AGRUPAMENTO_AGENTE", "ZELVA_VEN.AGRUPAMENTO_AGENTE", "ID_AGRUPAMENTO_AGENTE"},
    {"ZELVA_VEN.SQ_CATEGORIA_PEDIDO_CLIENTE", "ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE", "ID_CATEGORIA_PEDIDO_CLIENTE"},
    {"ZELVA_VEN.SQ_CATEGORIA_PEDIDO_REPRESENT", "ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
     "ID_CATEGORIA_PEDIDO_REPRESENT"},
    {"ZELVA_VEN.SQ_CNAE_CLIENTE", "ZELVA_VEN.CNAE_CLIENTE", "ID_CNAE_CLIENTE"},
    {"ZELVA_VEN.SQ_CONDICAO_PAGAMENTO_REPRES", "ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES", "ID_CONDICAO_PAGAMENTO_REPRES"},
    {"ZELVA_VEN.SQ_CONSISTENCIA_ITEM_RECEPCAO", "ZELVA_VEN.CONSISTENCIA_ITEM_RECEPCAO",
     "ID_CONSISTENCIA_ITEM_RECEPCAO"},
    {"ZELVA_VEN.SQ_CONTA_CATEGORIA", "ZELVA_VEN.CONTA_CATEGORIA", "SEQUENCIAL_CONTA_CATEGORIA"},
    {"ZELVA_VEN.SQ_CONTROLE_ETIQUETA", "ZELVA_VEN.CONTROLE_ETIQUETA", "ID_CONTROLE_ETIQUETA"},
    {"ZELVA_VEN.SQ_COTA_VENDA_REPRESENTANTE", "ZELVA_VEN.COTA_VENDA_REPRESENTANTE", "ID_COTA_VENDA_REPRESENTANTE"},
    {"ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO", "ZELVA_VEN.DEVOLUCAO_PEDIDO", "ID_DEVOLUCAO_PEDIDO"},
    {"ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO_INSTRUCAO", "ZELVA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO",
     "ID_DEVOLUCAO_PEDIDO_INSTRUCAO"},
    {"ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO_PAGAR", "ZELVA_VEN.DEVOLUCAO_PEDIDO_PAGAR", "ID_DEVOLUCAO_PEDIDO_PAGAR"},
    {"ZELVA_VEN.SQ_DEVOLUCAO_PEDIDO_REFATURADO", "ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO",
     "ID_DEVOLUCAO_PEDIDO_REFATURADO"},
    {"ZELVA_VEN.SQ_ENTIDADE", "ZELVA_VEN.ENTIDADE", "ID_ENTIDADE"},
    {"ZELVA_VEN.SQ_ENTIDADE_EMAIL", "ZELVA_VEN.ENTIDADE_EMAIL", "ID_ENTIDADE_EMAIL"},
    {"ZELVA_VEN.SQ_ENTIDADE_PRE_CADASTRO", "ZELVA_VEN.ENTIDADE_PRE_CADASTRO", "ID_ENTIDADE_PRE_CADASTRO"},
    {"ZELVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO", "ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO", "ID_HISTORICO_TRANSACAO"},
    {"ZELVA_VEN.SQ_ITEM_PEDIDO", "ZELVA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO"},
    {"ZELVA_VEN.SQ_ITEM_PEDIDO_LOTE", "ZELVA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_PEDIDO_LOTE"},
    {"ZELVA_VEN.SQ_LINHA_CLIENTE", "ZELVA_VEN.LINHA_CLIENTE", "ID_LINHA_CLIENTE"},
    {"ZELVA_VEN.SQ_LINHA_REPRESENTANTE", "ZELVA_VEN.LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA_REPRESENTANTE"},
    {"ZELVA_VEN.SQ_MOTIVO_DEVOLUCAO_VENDA", "ZELVA_VEN.MOTIVO_DEVOLUCAO_VENDA", "CODIGO_MOTIVO_DEVOLUCAO_VENDA"},
    {"ZELVA_VEN.SQ_OCORRENCIA_PEDIDO", "ZELVA_VEN.OCORRENCIA_PEDIDO", "ID_OCORRENCIA_PEDIDO"},
    {"ZELVA_VEN.SQ_PEDIDO", "ZELVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO"},
    {"ZELVA_VEN.SQ_PEDIDO_CONTROLE_NUMERO", "ZELVA_VEN.PEDIDO_CONTROLE_NUMERO", "ID_PEDIDO_CONTROLE_NUMERO"},
    {"ZELVA_VEN.SQ_PEDIDO_INTEGRACAO", "ZELVA_VEN.PEDIDO_INTEGRACAO", "ID_PEDIDO_INTEGRACAO"},
    {"ZELVA_VEN.SQ_RATEIO_VALOR_FRETE_COMPRA", "ZELVA_VEN.RATEIO_VALOR_FRETE_COMPRA", "ID_RATEIO_VALOR_FRETE_COMPRA"},
    {"ZELVA_VEN.SQ_RELACIONAMENTO_ENTIDADE", "ZELVA_VEN.RELACIONAMENTO_ENTIDADE", "ID_RELACIONAMENTO_ENTIDADE"},
    {"ZELVA_VEN.SQ_RESTRICAO_SIF_CLIENTE", "ZELVA_VEN.RESTRICAO_SIF_CLIENTE", "ID_RESTRICAO_SIF_CLIENTE"},
    {"ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR", "ZELVA_VEN.RETORNO_ROTEIRIZADOR", "ID_RETORNO_ROTEIRIZADOR"},
    {"ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON", "ZELVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS", "ID_INCONSISTENCIA"},
    {"ZELVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO", "ZELVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
     "ID_RETORNO_ROTEIRIZADOR_PEDIDO"},
    {"ZELVA_VEN.SQ_ROMANEIO", "ZELVA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO"},
    {"ZELVA_VEN.SQ_SAFETRACE", "ZELVA_VEN.SAFETRACE", "ID_SAFETRACE"},
    {"ZELVA_VEN.SQ_SAFETRACE_PEDIDO", "ZELVA_VEN.SAFETRACE_PEDIDO", "ID_SAFETRACE_PEDIDO"},
    {"ZELVA_VEN.SQ_SECAO_COMERCIAL_CLIENTE", "ZELVA_VEN.SECAO_COMERCIAL_CLIENTE", "ID_SECAO_COMERCIAL_CLIENTE"},
    {"ZELVA_VEN.SQ_TABELA_PRECO_REPRESENTANTE", "ZELVA_VEN.TABELA_PRECO_REPRESENTANTE",
     "ID_TABELA_PRECO_REPRESENTANTE"},
    {"ZELVA_VEN.SQ_TELEFONE_ENTIDADE", "ZELVA_VEN.TELEFONE_ENTIDADE", "ID_TELEFONE_ENTIDADE"},
    {"ZELVA_VEN.SQ_TIPO_TABELA", "ZELVA_VEN.TIPO_TABELA", "ID_TIPO_TABELA"},
    {"ZELVA_VEN.SQ_TRANSPORTADORA", "ZELVA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA"},
    {"ZELVA_VEN.SQ_TRANSPORTADORA_CND", "ZELVA_VEN.TRANSPORTADORA_CND", "ID_TRANSPORTADORA_CND"},
    {"ZELVA_VEN.SQ_TRANSPORTADORA_CTE", "ZELVA_VEN.TRANSPORTADORA_CTE", "SEQUENCIAL_TRANSPORTADORA_CTE"},
    {"ZELVA_VEN.SQ_TRANSPORTADORA_FRETE_VENDA", "ZELVA_VEN.TRANSPORTADORA_FRETE_VENDA",
     "ID_TRANSPORTADORA_FRETE_VENDA"},
    {"ZELVA_VEN.SQ_TRANSPORTADORA_SEGURO", "ZELVA_VEN.TRANSPORTADORA_SEGURO", "ID_TRANSPORTADORA_SEGURO"},
};

// Guards against demo rows inserted with keys written by hand: if a sequence stood at or below
// such a key, the first record a user adds would clash with it. After adding demo rows, the start
// of the sequence may have to be raised.
TEST(DemoData, EverySequenceDrawsPastItsTablesHighestKey)
{
    test::TestDatabase db(QString(), true);
    // Collects the names compared, to hold them against the database's own list afterwards.
    QSet<QString> listadas;
    for (const Numeracao& n : kNumeracoes) {
        const QString sequencia = QString::fromLatin1(n.sequencia);
        listadas.insert(sequencia);
        // On an empty table MAX gives NULL, which NVL turns into 0, so a first draw of 1 passes.
        const QString maior = db.value(QStringLiteral("SELECT NVL(MAX(%1), 0) FROM %2")
                                           .arg(QString::fromLatin1(n.coluna), QString::fromLatin1(n.tabela)));
        // Draws the number that the next insert would get. The draw uses that number up, so the
        // sequence stands one step further afterwards.
        const QString proxima = db.value(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(sequencia));
        // Strictly greater, because an equal number is already taken: with 40 as the highest key
        // the draw must be 41 or more. A reply that is no number counts as 0 and fails too.
        EXPECT_GT(proxima.toLongLong(), maior.toLongLong())
            << n.sequencia << " draws " << proxima.toStdString() << ", " << n.tabela << " has " << maior.toStdString();
    }
    // Joins all the names into one text, since value() hands back a single value, and splits them
    // again at the commas.
    const QStringList todas = db.value(QStringLiteral("SELECT LISTAGG(NAME, ',') WITHIN GROUP (ORDER BY NAME) FROM SYS.SEQ$"))
                                  .split(u',');
    for (const QString& sequencia : todas)
        EXPECT_TRUE(listadas.contains(sequencia)) << sequencia.toStdString() << " is not compared with its table";
    // The loop above proves that every existing sequence is listed; equal counts then prove that
    // the list holds no name the database lacks.
    EXPECT_EQ(listadas.size(), todas.size());
}

// The demo keeps its registry as the screens keep it: state registrations
// that pass their state's check (the check is on), and names in upper case,
// as the entity search's default case finds them.
TEST(DemoData, TheRegistryIsAsTheScreensKeepIt)
{
    test::TestDatabase db(QString(), true);
    EXPECT_EQ(db.value(QStringLiteral("SELECT VALIDAR_INSCRICAO_ESTADUAL FROM ZELVA.CONFIG_ZELVA")),
              QStringLiteral("1"));
    // The columns are read by position below: 0 code, 1 type, 2 registration, 3 state, 4 and 5 the
    // two names. A missing NOME_FANTASIA is read as one blank, which upper case leaves as it is.
    auto entidades =
        db.connection().prepare(QStringLiteral("SELECT CODIGO_ENTIDADE, TIPO_ENTIDADE, RG_INSCRICAO, UF, NOME, "
                                               "NVL(NOME_FANTASIA, ' ') FROM ZELVA_VEN.ENTIDADE"));
    entidades->execute();
    int lidas = 0;
    while (entidades->next()) {
        // Counted so that the test can tell rows that all passed from no rows at all.
        ++lidas;
        const QString codigo = entidades->value(0).toString();
        const QString inscricao = entidades->value(2).toString();
        // Only rows of type J with a registration that is not blank go through the state's check;
        // the other rows are still held to the upper-case rule below.
        if (entidades->value(1).toString() == u"J" && !inscricao.trimmed().isEmpty()) {
            // The check needs the state as well, since each state has its own rule for the digits.
            // Zero is the answer for a registration it accepts.
            EXPECT_EQ(ValidaInscricaoEstadual(inscricao, entidades->value(3).toString()), 0)
                << codigo.toStdString() << ": " << inscricao.toStdString() << " "
                << entidades->value(3).toString().toStdString();
        }
        for (int coluna : {4, 5}) {
            const QString nome = entidades->value(coluna).toString();
            // QString's upper case also covers accented letters, so a lower-case ã in a demo name
            // is found. Digits, blanks and punctuation do not change.
            EXPECT_EQ(nome, nome.toUpper()) << codigo.toStdString() << ": " << nome.toStdString();
        }
    }
    // Without rows the loop would check nothing and the test would pass.
    EXPECT_GT(lidas, 0);
}

// Gives the tests below the demo session, whose database they query through m_session, with the
// screens ready to be built by name from the registry.
class DemoTitles : public DemoLibrary {
protected:
    // Company 1, the one whose demo rows the screens open with.
    DemoTitles() : DemoLibrary(1) {}
};

// Every receivable title of the demo (those the boleto run and the printouts
// use among them) is in the receivables list, which the title's screen opens on.
TEST_F(DemoTitles, EveryReceivableTitleOpensOnItsScreen)
{
    // Reads through the session's own database, so the titles listed are those the screens find.
    TQuery titulos(m_session->database());
    titulos.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELVA_FIN.TITULO_RECEBER ORDER BY 1"));
    titulos.Open();
    // Counts only the titles whose screen was built; a refused one never reaches the increment.
    int abertos = 0;
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        // The key goes to the screen as text, which is how the registry hands a row to a screen.
        const QString chave = titulos.Fields(0).AsString();
        // Inside the loop, so that a title that fails is reported by its key and the remaining
        // ones are still tried.
        try {
            // The screen is built and thrown away without being shown. What counts is that
            // building it on this key raises no exception.
            const auto tela = ScreenRegistry::instance().build(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), chave);
            ++abertos;
        } catch (const Exception& e) {
            ADD_FAILURE() << chave.toStdString() << ": " << e.what();
        }
    }
    // At least 51 titles must have opened, so an empty or cut-down title table does not pass
    // unnoticed.
    EXPECT_GT(abertos, 50);
}

// Every text a dialog shows: its edits, labels, buttons and the cells of its grids.
QStringList textos(const QWidget& tela)
{
    // Gathers the texts by kind of control, not by their place on the screen, and keeps
    // duplicates. The search goes through all descendants and takes hidden ones too, so the pages
    // of a tab that are not in front are included.
    QStringList t;
    for (const QLineEdit* e : tela.findChildren<QLineEdit*>())
        t << e->text();
    for (const QLabel* l : tela.findChildren<QLabel*>())
        t << l->text();
    // Button texts come as they are set, with the ampersand that marks the underlined letter.
    for (const QAbstractButton* b : tela.findChildren<QAbstractButton*>())
        t << b->text();
    // Cells are read from the model under its display role, so text that a delegate alone would
    // draw is not seen. Only the rows at the top level are walked, and a view without a model adds
    // nothing.
    for (const QAbstractItemView* v : tela.findChildren<QAbstractItemView*>())
        if (const QAbstractItemModel* m = v->model())
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    t << m->data(m->index(r, c)).toString();
    return t;
}

// The dialogs a screen opens, each reached by name on a demo row.
TEST_F(DemoTitles, TheDialogsOpenByNameOnDemoRows)
{
    // The second column is one whole text of the dialog, not a part of one: the list's contains
    // compares complete entries, so 3 recibos; o primeiro: must stand alone in its label.
    const struct { const char* tela; const char* mostra; } casos[] = {
        {"TF_CepCadastroDetalhe", "Avenida Francisco Glicério"},
        {"TF_Entidade2_Representante_Adiciona_Cliente", "Setor de Entrega"},
        {"TF_Entidade2_Representante_Detalhe_Especie_Cobranca", "Cobrança Itaú"},
        {"TF_Entidade2_Representante_Detalhe_Regiao", "Campinas e Região"},
        {"TF_Entidade2_Representante_Detalhe_Suplente", "Luiza Martins"},
        {"TF_Impressao_Cheque_Adiciona_Pevrona", "Papelaria Central Ltda"},
        {"TF_PropriedadeRuralDetalhe", "Fazenda Santa Helena"},
        {"TF_Relatorio_Recibo", "3 recibos; o primeiro:"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        // Built without a key, so the dialog must find a demo row to show by itself.
        const auto tela = ScreenRegistry::instance().build(QString::fromLatin1(c.tela));
        // Shown before it is read, so that anything the dialog fills in as it appears is there.
        tela->show();
        // On failure all the texts found are printed, parted by bars, which shows whether the row
        // is wrong or only its wording.
        EXPECT_TRUE(textos(*tela).contains(QString::fromUtf8(c.mostra))) << textos(*tela).join(u'|').toStdString();
    }
}

// The receipts' print dialog shows the first receipt as it prints; the
// receipts themselves preview on their own.
TEST_F(DemoTitles, TheReceiptDialogShowsTheFirstReceipt)
{
    const auto dialogo = ScreenRegistry::instance().build(QStringLiteral("TF_Relatorio_Recibo"));
    dialogo->show();
    // Looked up by object name, so renaming the label in the dialog breaks this test.
    const auto* imagem = dialogo->findChild<QLabel*>(QStringLiteral("ImagemRecibo"));
    ASSERT_NE(imagem, nullptr);
    // A label without a picture has a height of 0. The bound asks for a rendered receipt and not
    // just for some image.
    EXPECT_GT(imagem->pixmap().height(), 300);
    const auto recibos = ScreenRegistry::instance().build(QStringLiteral("TF_Recibo_Cheque"));
    // The registry gives a plain dialog, and the cast yields null if this screen is no preview.
    // The pointer does not own the preview, so recibos must stay alive while it is used.
    const auto* previa = dynamic_cast<TF_Preview*>(recibos.get());
    ASSERT_NE(previa, nullptr);
    // Fatal, because the first page is read by index right after.
    ASSERT_EQ(previa->Pages().PageCount(), 2);
    // The heading is printed with blanks between its letters, and the comparison is exact.
    EXPECT_EQ(previa->Pages().pages[0].TextOf(QStringLiteral("QRLabel1")), QStringLiteral("R E C I B O"));
}

// No screen shows an amount or a rate in the database's form ("1500.75",
// "24018.95", "0.00000"): every number a user reads on a screen, in an edit,
// a label or a grid cell, on every page of its tabs, goes through the
// display format.
TEST_F(DemoTitles, NoScreenShowsAnAmountWithADecimalPoint)
{
    // Must stand before the first screen is built: a screen may ask something as it opens, and a
    // question left waiting for an answer would hold up the whole run.
    AnswersEverything responder;
    DialogResponderScope scope(responder);
    // Finds digits, a point and then two decimals, or four and more, with nothing numeric around
    // them. 1500.75 and 0.00000 match. 1.234,56 does not, because three digits follow the point,
    // nor does 01.02.2025, because a second point follows. A number with one or three decimals is
    // not caught: 1.500 may well be a thousands point.
    const QRegularExpression ponto(QStringLiteral("(?<![\\w.,/:-])\\d+\\.(\\d{2}(?![\\d.])|\\d{4,}(?![\\d.,]))"));
    // Goes by the registry, so a newly registered screen is covered without a change here.
    for (const RegisteredScreen& screen : ScreenRegistry::instance().screens()) {
        const std::unique_ptr<QDialog> tela = ScreenRegistry::instance().build(screen.name);
        tela->show();
        // Lets the work queued while the screen opened run before its texts are read.
        QCoreApplication::processEvents();
        // No check for visibility here: a screen that closed itself as it opened is read all the
        // same, since its controls still exist.
        QStringList vistos = textos(*tela);
        // The hidden pages were read above already. Each is now brought to the front and read
        // again, for what a page loads only when it is opened. Tab widgets nested in a page are
        // found by the same search.
        for (QTabWidget* abas : tela->findChildren<QTabWidget*>())
            for (int k = 0; k < abas->count(); ++k) {
                abas->setCurrentIndex(k);
                // Reads only the page just opened, as the rest of the screen has been read.
                vistos << textos(*abas->widget(k));
            }
        // Checks each text on its own, so that the failure names the screen and quotes the very
        // text that is wrong.
        for (const QString& t : vistos)
            EXPECT_FALSE(ponto.match(t).hasMatch()) << screen.name.toStdString() << ": " << test::quoted(t);
        tela->hide();
    }
}

// zelva-host gerar-boletos on a database of the test's own: each run counts
// the boletos it wrote, and the Caixa account near the end of its range
// warns in the words of the warning the screen shows.
TEST(GerarBoletos, CountsWhatTheRunWroteAndWarnsAsTheUser)
{
    // The password goes through the environment because the command line refuses it.
    const test::EnvScope senha("ZELVA_PASSWORD", "demo");
    QTemporaryDir dir;
    // The run writes its boletos to the database, so it works on a copy. The three runs below
    // share this one copy, and each finds what the one before it left.
    test::copyHostDemoDatabase(dir.filePath("zelva.db"));
    // Runs the whole command as the program would, from the words through parseCommandLine to
    // runJob, and returns what it printed. The words in mais come after the fixed ones.
    const auto gera = [&](const QStringList& mais) {
        QString saida;
        QString erros;
        QTextStream out(&saida);
        QTextStream err(&erros);
        const QStringList linha = QStringList{"--db", dir.filePath("zelva.db"), "--lib", ZELVA_BIN_DIR "/libzelvaext.so",
                                              "gerar-boletos", "--titulos", "9001,9002,9003", "--operacao", "I"}
                                  + mais;
        // A run that writes no boleto because all exist already must also end with code 0.
        EXPECT_EQ(runJob(parseCommandLine(linha), out, err), 0) << erros.toStdString();
        // The stream holds its text back in a buffer. Without the flush the string returned could
        // lack the end of the output, or all of it.
        out.flush();
        return saida;
    };
    // Ends with the beginning of the first title's line, so the warning must stand directly before
    // title 9001. The numbers are fixed as well: 996 in use and 1000 as the limit.
    const QString aviso = QStringLiteral(
        "Aviso: A faixa de nosso-número atual da conta corrente 55501-2 (Caixa 55501 (cobrança)) está acabando!!\n"
        "       Nosso-Número:\n"
        "       Atual  -> 996\n"
        "       Limite -> 1000\n"
        "       Entre em contato com o Banco Caixa Econômica Federal, para obter uma nova faixa.\n"
        "Título 9001");
    struct Case {
        // Names the run in the failure messages.
        const char* caso;
        QStringList argumentos;
        // The line break closes the number, so that 3 is not taken for the beginning of 30.
        const char* gravados;
        bool avisa;
    };
    // The order matters. The second run writes nothing only because the first one wrote all three,
    // and the third writes them again only because --regerar asks for it. The third run must also
    // show 996 again, as it looks for the same warning text.
    const Case cases[] = {
        {"first run", {}, "Boletos gravados nesta geração: 3\n", true},
        {"titles already with their boletos", {}, "Boletos gravados nesta geração: 0\n", false},
        {"made again", {QStringLiteral("--regerar")}, "Boletos gravados nesta geração: 3\n", true},
    };
    for (const Case& c : cases) {
        const QString saida = gera(c.argumentos);
        EXPECT_TRUE(saida.contains(QString::fromUtf8(c.gravados))) << c.caso << "\n" << saida.toStdString();
        // Checks both ways: the warning must be there when a run writes boletos and must be absent
        // when it writes none.
        EXPECT_EQ(saida.contains(aviso), c.avisa) << c.caso << "\n" << saida.toStdString();
        // This word must not turn up anywhere in what a run prints, whether it warns or not.
        EXPECT_FALSE(saida.contains(QStringLiteral("Formulário"))) << c.caso << "\n" << saida.toStdString();
    }
}

}  // namespace
}  // namespace zelva::host
