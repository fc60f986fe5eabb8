/*
 * Edits the supplier role of an entity: its record and, on further tabs, its bank accounts, supply
 * groups and materials, accounting, remarks, storage sites and notifications. kFornecedor declares
 * the queries, controls and events; the constructor has FormBuilder bind them to the members by
 * name and then opens the data for the entity's key. Control events keep dependent fields and
 * enabled states in step while the user works, and Q_FornecedorBeforePost checks the record and
 * turns typed codes into keys before it is written. Several handlers that write other tables first
 * pass PortaoSatelite, which can stop them.
 */
#include "entities/roles/U_Entidade2_Fornecedor.h"

#include <algorithm>

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ContabilidadePapel.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/FornecedorRegras.h"
#include "entities/roles/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "entities/roles/U_Entidade2_Fornecedor_Grupo.h"
#include "entities/roles/U_Entidade2_Fornecedor_Grupo_Adiciona.h"
#include "entities/roles/U_Entidade2_Fornecedor_Material.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/ChavePix.h"
#include "frame/ChavePixCaixa.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/EditMask.h"

namespace zelva {

// Set by the constructor and cleared by the destructor, so it is null while no supplier form
// exists. It points at the form built last.
TF_Entidade2_Fornecedor* F_Entidade2_Fornecedor = nullptr;

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
const forms::FormDeclaration kFornecedor{
    .datasets =
        {{.name = "Q_Fornecedor",
          .sql =
              "SELECT /*PRG#4371*/ F.ID_ENTIDADE, F.CODIGO_FORNECEDOR, F.TIPO_PESSOA, F.CGC, F.INSCRICAO_ESTADUAL,\n"
              "       F.RAZAO_SOCIAL, F.NOME_FANTASIA, F.CEP, F.ENDERECO, F.NUMERO, F.BAIRRO, F.CIDADE, F.UF,\n"
              "       F.CAIXA_POSTAL, F.E_MAIL, F.FONE, F.FAX, F.CGC_MATRIZ, F.NOME_VENDEDOR, F.FORMA_LANCAMENTO,\n"
              "       F.TIPO_CHAVE, F.CHAVE_PIX, F.CODIGO_BANCO, F.CODIGO_AGENCIA, F.DIGITO_AGENCIA,\n"
              "       F.CONTA_CORRENTE_FORNECEDOR, F.DIGITO_CONTA_CORRENTE, F.TIPO_CONTA, F.ID_LAYOUT_ORDEM_COMPRA,\n"
              "       F.ID_TIPO_FORNECEDOR, F.FORMA_ENVIO_COTACAO, F.TIPO_FORNECEDOR, F.SITUACAO, F.ORGAO_EMISSOR_RG,\n"
              "       F.NUMERO_INSCRICAO_INSS, F.CBO, F.SUJEITO_PRAZO_FIXO_VECTO, F.SIF,\n"
              "       NVL(F.ORGAO_SANITARIO, DECODE(F.TIPO_FORNECEDOR, 'P', DECODE(F.SIF, NULL, NULL, 'SIF'))) "
              "ORGAO_SANITARIO,\n"
              "       F.FORMA_RECEPCAO_PROD_MAT,\n"
              "       DECODE(F.FORMA_RECEPCAO_PROD_MAT, '0', 'Recepcionar pela Etiqueta do Fornecedor usando dados do "
              "arquivo',\n"
              "              '1', 'Recepcionar pela Etiqueta do Fornecedor usando dados do codbar',\n"
              "              '2', 'Recepcionar com Etiqueta Própria e completar dados',\n"
              "              '3', 'Recepcionar com Etiqueta Própria manualmente',\n"
              "              '4', 'Gerar Etiquetas Automaticamente usando dados do arquivo',\n"
              "              'Sem Regra Definida') DESC_FORMA_RECEPCAO_PROD_MAT,\n"
              "       F.ID_LAYOUT_ARQUIVO_EXP_REC, F.ID_LAYOUT_ETIQUETA_TERCEIROS, F.FORMA_CALCULO_DIFAL,\n"
              "       F.SUJEITO_RETENCAO_IVA, F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, F.PREVIDENCIA_SOBRE_RECEITA_BRU,\n"
              "       F.NATUREZA_ESTABELECIMENTO, F.PRECO_JUSTO, F.QUALIDADE, F.PONTUALIDADE, F.ATENDIMENTO,\n"
              "       F.INDICE_DESEMPENHO, F.CHEQUE_DEVOLVIDO, F.CHEQUE_ROUBADO, F.PROTESTO, F.ACAO_JUDICIAL,\n"
              "       F.PONTUALIDADE_PAGTOS, F.BALANCO_ATUAL, F.BALANCO_ULTIMO, F.BALANCO_PENULTIMO,\n"
              "       F.CODIGO_CONTA_CONTABIL, F.ID_HISTORICO, CC.CONTA, CC.DESCRICAO DESCRICAO_CONTA,\n"
              "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO, LOC.DESCRICAO LAYOUT_ORDEM_COMPRA,\n"
              "       TF.CODIGO_TIPO_FORNECEDOR, TF.DESCRICAO, B.NOME DESCRICAO_BANCO,\n"
              "       LA.DESCRICAO DESCRICAO_MODELO_ARQUIVO, LE.DESCRICAO DESCRICAO_MODELO_ETIQUETA,\n"
              "       EM.DESCRICAO DESCRICAO_EMPENHO\n"
              "  FROM ZELVA_MAT.FORNECEDOR F, ZELVA_FIS.CONTA_CONTABIL CC, ZELVA_FIS.HISTORICO H,\n"
              "       ZELVA_MAT.LAYOUT_ORDEM_COMPRA LOC, ZELVA_MAT.TIPO_FORNECEDOR TF, ZELVA_FIN.BANCO B,\n"
              "       ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC LA, ZELVA_VEN.LAYOUT_ETIQUETA_TERCEIROS LE, ZELVA_GER.EMPENHO EM\n"
              " WHERE CC.CODIGO_CONTA_CONTABIL (+) = F.CODIGO_CONTA_CONTABIL\n"
              "   AND H.ID_HISTORICO (+) = F.ID_HISTORICO\n"
              "   AND EM.CODIGO_EMPENHO (+) = F.CODIGO_EMPENHO\n"
              "   AND LOC.ID_LAYOUT_ORDEM_COMPRA (+) = F.ID_LAYOUT_ORDEM_COMPRA\n"
              "   AND TF.ID_TIPO_FORNECEDOR (+) = F.ID_TIPO_FORNECEDOR\n"
              "   AND B.CODIGO_BANCO (+) = F.CODIGO_BANCO\n"
              "   AND LA.ID_LAYOUT_ARQUIVO_EXP_REC (+) = F.ID_LAYOUT_ARQUIVO_EXP_REC\n"
              "   AND LE.ID_LAYOUT_ETIQUETA_TERCEIROS (+) = F.ID_LAYOUT_ETIQUETA_TERCEIROS\n"
              "   AND F.ID_ENTIDADE = :ID_ENTIDADE",
          .params = "ID_ENTIDADE",
          .update = "UPD_Fornecedor",
          .insertSql =
              "INSERT /*PRG#4371*/ INTO ZELVA_MAT.FORNECEDOR (ID_ENTIDADE, CODIGO_FORNECEDOR, TIPO_PESSOA, CNPJ_CPF,\n"
              "       INSCRICAO_ESTADUAL, RAZAO_SOCIAL, NOME_FANTASIA, CEP, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, "
              "CAIXA_POSTAL,\n"
              "       EMAIL, FONE, FAX, CGC_MATRIZ, NOME_VENDEDOR, FORMA_LANCAMENTO, TIPO_CHAVE, CHAVE_PIX, "
              "CODIGO_BANCO,\n"
              "       CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA,\n"
              "       ID_LAYOUT_ORDEM_COMPRA, ID_TIPO_FORNECEDOR, FORMA_ENVIO_COTACAO, TIPO_FORNECEDOR, ATIVO,\n"
              "       ORGAO_EMISSOR_RG, NUMERO_INSCRICAO_INSS, CBO, SUJEITO_PRAZO_FIXO_VECTO, SIF, ORGAO_SANITARIO,\n"
              "       FORMA_RECEPCAO_PROD_MAT, ID_LAYOUT_ARQUIVO_EXP_REC, ID_LAYOUT_ETIQUETA_TERCEIROS, "
              "FORMA_CALCULO_DIFAL,\n"
              "       SUJEITO_RETENCAO_IVA, LIMINAR_EXCLUIR_ICMS_BASE_PIS, PREVIDENCIA_SOBRE_RECEITA_BRU,\n"
              "       NATUREZA_ESTABELECIMENTO, PRECO_JUSTO, QUALIDADE, PONTUALIDADE, ATENDIMENTO, CHEQUE_DEVOLVIDO,\n"
              "       CHEQUE_ROUBADO, PROTESTO, ACAO_JUDICIAL, PONTUALIDADE_PAGTOS, BALANCO_ATUAL, BALANCO_ULTIMO,\n"
              "       BALANCO_PENULTIMO, CODIGO_CONTA_CONTABIL, ID_HISTORICO)\n"
              "VALUES (:ID_ENTIDADE, :CODIGO_FORNECEDOR, :TIPO_PESSOA, :CGC, :INSCRICAO_ESTADUAL, :RAZAO_SOCIAL,\n"
              "       :NOME_FANTASIA, :CEP, :ENDERECO, :NUMERO, :BAIRRO, :CIDADE, :UF, :CAIXA_POSTAL, :E_MAIL, :FONE, "
              ":FAX,\n"
              "       :CGC_MATRIZ, :NOME_VENDEDOR, :FORMA_LANCAMENTO, :TIPO_CHAVE, :CHAVE_PIX, :CODIGO_BANCO,\n"
              "       :CODIGO_AGENCIA, :DIGITO_AGENCIA, :CONTA_CORRENTE_FORNECEDOR, :DIGITO_CONTA_CORRENTE, "
              ":TIPO_CONTA,\n"
              "       :ID_LAYOUT_ORDEM_COMPRA, :ID_TIPO_FORNECEDOR, :FORMA_ENVIO_COTACAO, :TIPO_FORNECEDOR,\n"
              "       DECODE(:SITUACAO, 'I', 0, 1), :ORGAO_EMISSOR_RG, :NUMERO_INSCRICAO_INSS, :CBO,\n"
              "       :SUJEITO_PRAZO_FIXO_VECTO, :SIF, :ORGAO_SANITARIO, :FORMA_RECEPCAO_PROD_MAT,\n"
              "       :ID_LAYOUT_ARQUIVO_EXP_REC, :ID_LAYOUT_ETIQUETA_TERCEIROS, NVL(:FORMA_CALCULO_DIFAL, 'U'),\n"
              "       :SUJEITO_RETENCAO_IVA, :LIMINAR_EXCLUIR_ICMS_BASE_PIS, :PREVIDENCIA_SOBRE_RECEITA_BRU,\n"
              "       :NATUREZA_ESTABELECIMENTO, :PRECO_JUSTO, :QUALIDADE, :PONTUALIDADE, :ATENDIMENTO, "
              ":CHEQUE_DEVOLVIDO,\n"
              "       :CHEQUE_ROUBADO, :PROTESTO, :ACAO_JUDICIAL, :PONTUALIDADE_PAGTOS, :BALANCO_ATUAL, "
              ":BALANCO_ULTIMO,\n"
              "       :BALANCO_PENULTIMO, :CODIGO_CONTA_CONTABIL, :ID_HISTORICO)",
          .modifySql =
              "UPDATE /*PRG#4371*/ ZELVA_MAT.FORNECEDOR\n"
              "   SET TIPO_PESSOA = :TIPO_PESSOA, CNPJ_CPF = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL,\n"
              "       RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, CEP = :CEP, ENDERECO = :ENDERECO,\n"
              "       NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF, CAIXA_POSTAL = :CAIXA_POSTAL,\n"
              "       EMAIL = :E_MAIL, FONE = :FONE, FAX = :FAX, CGC_MATRIZ = :CGC_MATRIZ, NOME_VENDEDOR = "
              ":NOME_VENDEDOR,\n"
              "       FORMA_LANCAMENTO = :FORMA_LANCAMENTO, TIPO_CHAVE = :TIPO_CHAVE, CHAVE_PIX = :CHAVE_PIX,\n"
              "       CODIGO_BANCO = :CODIGO_BANCO, CODIGO_AGENCIA = :CODIGO_AGENCIA, DIGITO_AGENCIA = "
              ":DIGITO_AGENCIA,\n"
              "       CONTA_CORRENTE = :CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE,\n"
              "       TIPO_CONTA = :TIPO_CONTA, ID_LAYOUT_ORDEM_COMPRA = :ID_LAYOUT_ORDEM_COMPRA,\n"
              "       ID_TIPO_FORNECEDOR = :ID_TIPO_FORNECEDOR, FORMA_ENVIO_COTACAO = :FORMA_ENVIO_COTACAO,\n"
              "       TIPO_FORNECEDOR = :TIPO_FORNECEDOR, ATIVO = DECODE(:SITUACAO, 'I', 0, 1),\n"
              "       ORGAO_EMISSOR_RG = :ORGAO_EMISSOR_RG, NUMERO_INSCRICAO_INSS = :NUMERO_INSCRICAO_INSS, CBO = "
              ":CBO,\n"
              "       SUJEITO_PRAZO_FIXO_VECTO = :SUJEITO_PRAZO_FIXO_VECTO, SIF = :SIF, ORGAO_SANITARIO = "
              ":ORGAO_SANITARIO,\n"
              "       FORMA_RECEPCAO_PROD_MAT = :FORMA_RECEPCAO_PROD_MAT, ID_LAYOUT_ARQUIVO_EXP_REC = "
              ":ID_LAYOUT_ARQUIVO_EXP_REC,\n"
              "       ID_LAYOUT_ETIQUETA_TERCEIROS = :ID_LAYOUT_ETIQUETA_TERCEIROS, FORMA_CALCULO_DIFAL = "
              ":FORMA_CALCULO_DIFAL,\n"
              "       SUJEITO_RETENCAO_IVA = :SUJEITO_RETENCAO_IVA, LIMINAR_EXCLUIR_ICMS_BASE_PIS = "
              ":LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n"
              "       PREVIDENCIA_SOBRE_RECEITA_BRU = :PREVIDENCIA_SOBRE_RECEITA_BRU,\n"
              "       NATUREZA_ESTABELECIMENTO = :NATUREZA_ESTABELECIMENTO, PRECO_JUSTO = :PRECO_JUSTO,\n"
              "       QUALIDADE = :QUALIDADE, PONTUALIDADE = :PONTUALIDADE, ATENDIMENTO = :ATENDIMENTO,\n"
              "       CHEQUE_DEVOLVIDO = :CHEQUE_DEVOLVIDO, CHEQUE_ROUBADO = :CHEQUE_ROUBADO, PROTESTO = :PROTESTO,\n"
              "       ACAO_JUDICIAL = :ACAO_JUDICIAL, PONTUALIDADE_PAGTOS = :PONTUALIDADE_PAGTOS,\n"
              "       BALANCO_ATUAL = :BALANCO_ATUAL, BALANCO_ULTIMO = :BALANCO_ULTIMO,\n"
              "       BALANCO_PENULTIMO = :BALANCO_PENULTIMO, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL,\n"
              "       ID_HISTORICO = :ID_HISTORICO\n"
              " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
          .deleteSql = "DELETE /*PRG#4371*/ FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
          .master = "dsEntidade",
          .linkFields = "ID_ENTIDADE",
          .cachedUpdates = true},
         {.name = "Q_HistoricoBloqueio",
          .sql =
              "SELECT /*PRG#4371*/ H.SEQUENCIAL_HISTORICO_BLOQUEIO, H.DATA, H.MOTIVO, H.TIPO,\n"
              "       DECODE(H.TIPO, 'B', 'Bloqueado', 'Desbloqueado') DESCRICAO_TIPO, H.USUARIO, H.CODIGO_FORNECEDOR\n"
              "  FROM ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR H\n"
              " WHERE H.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
              " ORDER BY H.SEQUENCIAL_HISTORICO_BLOQUEIO",
          .params = "CODIGO_FORNECEDOR"},
         {.name = "Q_ContaBancaria",
          .sql = "SELECT /*PRG#4371*/ C.ID_CONTA_CORRENTE_ENTIDADE, C.ID_ENTIDADE, C.TIPO_CONTA, C.CODIGO_BANCO,\n"
                 "       C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA, C.TIPO_CHAVE, C.CHAVE_PIX, C.NOME,\n"
                 "       C.CNPJ_CPF_FAVORECIDO, C.TIPO_PESSOA_FAVORECIDO, C.BENEFICIARIO_TERCEIRO,\n"
                 "       C.ID_ENTIDADE_FAVORECIDO, C.ATIVA, B.NOME NOME_BANCO,\n"
                 "       DECODE(C.ATIVA, 1, 'Sim', 'Não') DESCRICAO_ATIVA,\n"
                 "       DECODE(C.TIPO_CONTA, 1, 'Corrente', 2, 'Poupança', 'PIX') DESCRICAO_TIPO_CONTA,\n"
                 "       FF.CODIGO_FORNECEDOR, FF.RAZAO_SOCIAL RAZAO_FAVORECIDO\n"
                 "  FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE C, ZELVA_FIN.BANCO B, ZELVA_VEN.ENTIDADE EF,\n"
                 "       ZELVA_MAT.FORNECEDOR FF\n"
                 " WHERE B.CODIGO_BANCO (+) = C.CODIGO_BANCO\n"
                 "   AND EF.ID_ENTIDADE (+) = C.ID_ENTIDADE_FAVORECIDO\n"
                 "   AND FF.ID_ENTIDADE (+) = EF.ID_ENTIDADE\n"
                 "   AND C.ID_ENTIDADE = :ID_ENTIDADE\n"
                 " ORDER BY C.ATIVA DESC, C.ID_CONTA_CORRENTE_ENTIDADE DESC",
          .params = "ID_ENTIDADE",
          .update = "UPD_ContaBancaria",
          .insertSql =
              "INSERT /*PRG#4371*/ INTO ZELVA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE,\n"
              "       TIPO_CONTA, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, TIPO_CHAVE, CHAVE_PIX, "
              "NOME,\n"
              "       CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, BENEFICIARIO_TERCEIRO, ID_ENTIDADE_FAVORECIDO, "
              "ATIVA)\n"
              "VALUES (:ID_CONTA_CORRENTE_ENTIDADE, :ID_ENTIDADE, :TIPO_CONTA, :CODIGO_BANCO, :AGENCIA,\n"
              "       :DIGITO_AGENCIA, :CONTA, :DIGITO_CONTA, :TIPO_CHAVE, :CHAVE_PIX, :NOME, :CNPJ_CPF_FAVORECIDO,\n"
              "       :TIPO_PESSOA_FAVORECIDO, :BENEFICIARIO_TERCEIRO, :ID_ENTIDADE_FAVORECIDO, :ATIVA)",
          .modifySql =
              "UPDATE /*PRG#4371*/ ZELVA_FIN.CONTA_CORRENTE_ENTIDADE\n"
              "   SET ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE = :ID_ENTIDADE,\n"
              "       TIPO_CONTA = :TIPO_CONTA, CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA,\n"
              "       DIGITO_AGENCIA = :DIGITO_AGENCIA, CONTA = :CONTA, DIGITO_CONTA = :DIGITO_CONTA,\n"
              "       TIPO_CHAVE = :TIPO_CHAVE, CHAVE_PIX = :CHAVE_PIX, NOME = :NOME,\n"
              "       CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO,\n"
              "       BENEFICIARIO_TERCEIRO = :BENEFICIARIO_TERCEIRO, ID_ENTIDADE_FAVORECIDO = "
              ":ID_ENTIDADE_FAVORECIDO,\n"
              "       ATIVA = :ATIVA\n"
              " WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE",
          .deleteSql = "DELETE /*PRG#4371*/ FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE\n"
                       " WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE",
          .cachedUpdates = true},
         {.name = "Q_FornecedorGrupo",
          .sql = "SELECT /*PRG#4371*/ GF.CODIGO_FORNECEDOR, GF.CODIGO_FAMILIA, F.NOME DESCRICAO_FAMILIA,\n"
                 "       GF.CODIGO_GRUPO, G.NOME DESCRICAO_GRUPO\n"
                 "  FROM ZELVA_MAT.GRUPO_FORNECEDOR GF, ZELVA_MAT.FAMILIA F, ZELVA_MAT.GRUPO G\n"
                 " WHERE F.CODIGO_FAMILIA (+) = GF.CODIGO_FAMILIA\n"
                 "   AND G.CODIGO_GRUPO (+) = GF.CODIGO_GRUPO\n"
                 "   AND GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                 " ORDER BY GF.CODIGO_FAMILIA, GF.CODIGO_GRUPO",
          .params = "CODIGO_FORNECEDOR"},
         {.name = "Q_FornecedorMaterial",
          .sql = "SELECT /*PRG#4371*/ MF.SEQUENCIAL_MATERIAL_FORNECEDOR, MF.CODIGO_FORNECEDOR, MF.CODIGO_MATERIAL,\n"
                 "       MF.NOME_MATERIAL, MF.CODIGO_MATERIAL_FORNECEDOR, MF.DESCRICAO, MF.CODIGO_UNIDADE_MEDIDA\n"
                 "  FROM ZELVA_MAT.V_MATERIAL_FORNECEDOR MF\n"
                 " WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                 "   AND MF.CODIGO_FAMILIA_MATERIAL = :CODIGO_FAMILIA\n"
                 "   AND MF.CODIGO_GRUPO_MATERIAL = :CODIGO_GRUPO\n"
                 " ORDER BY MF.CODIGO_MATERIAL",
          .params = "CODIGO_FORNECEDOR;CODIGO_FAMILIA;CODIGO_GRUPO"},
         {.name = "Q_Historico",
          .sql = "SELECT /*PRG#4371*/ ID_HISTORICO FROM ZELVA_FIS.HISTORICO WHERE CODIGO_HISTORICO = :CODIGO_HISTORICO",
          .params = "CODIGO_HISTORICO"},
         {.name = "Q_TipoFornecedor",
          .sql = "SELECT /*PRG#4371*/ ID_TIPO_FORNECEDOR FROM ZELVA_MAT.TIPO_FORNECEDOR\n"
                 " WHERE CODIGO_TIPO_FORNECEDOR = :CODIGO_TIPO_FORNECEDOR",
          .params = "CODIGO_TIPO_FORNECEDOR"},
         {.name = "Q_OrgaoSanitario",
          .sql = "SELECT /*PRG#4371*/ CODIGO FROM ZELVA_MAT.V_ORGAO_SANITARIO ORDER BY CODIGO"},
         {.name = "Q_FormaRecepcao",
          .sql =
              "SELECT /*PRG#4371*/ CODIGO, DESCRICAO FROM (\n"
              "SELECT 0 ORDEM, NULL CODIGO, 'Sem Regra Definida' DESCRICAO FROM DUAL UNION ALL\n"
              "SELECT 1, '0', 'Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo' FROM DUAL UNION ALL\n"
              "SELECT 2, '1', 'Recepcionar pela Etiqueta do Fornecedor usando dados do codbar' FROM DUAL UNION ALL\n"
              "SELECT 3, '2', 'Recepcionar com Etiqueta Própria e completar dados' FROM DUAL UNION ALL\n"
              "SELECT 4, '3', 'Recepcionar com Etiqueta Própria manualmente' FROM DUAL UNION ALL\n"
              "SELECT 5, '4', 'Gerar Etiquetas Automaticamente usando dados do arquivo' FROM DUAL)\n"
              " ORDER BY ORDEM"},
         {.name = "Q_NaturezaEstabelecimento",
          .sql = "SELECT /*PRG#4371*/ CODIGO, DESCRICAO FROM (\n"
                 "SELECT 0 CODIGO, ' ' DESCRICAO FROM DUAL UNION ALL\n"
                 "SELECT 1, 'Distribuidor' FROM DUAL UNION ALL\n"
                 "SELECT 2, 'Fabricante' FROM DUAL UNION ALL\n"
                 "SELECT 3, 'Operador Logístico' FROM DUAL UNION ALL\n"
                 "SELECT 4, 'Importador' FROM DUAL)\n"
                 " ORDER BY CODIGO"},
         {.name = "Q_ParametroFornecedor",
          .sql = "SELECT /*PRG#4371*/ P.ID_PARAMETRO_FORNECEDOR, P.CODIGO_FORNECEDOR, P.CODIGO_EMPRESA,\n"
                 "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, C.CONTA, C.DESCRICAO DESCRICAO_CONTA,\n"
                 "       P.CODIGO_CONTA_CONTABIL\n"
                 "  FROM ZELVA_FIS.PARAMETRO_FORNECEDOR P, ZELVA_FIS.EMPRESA E, ZELVA_FIS.CONTA_CONTABIL C\n"
                 " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL\n"
                 "   AND P.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                 " ORDER BY P.CODIGO_EMPRESA",
          .params = "CODIGO_FORNECEDOR",
          .update = "UPD_ParametroFornecedor",
          .insertSql = "INSERT /*PRG#4371*/ INTO ZELVA_FIS.PARAMETRO_FORNECEDOR (ID_PARAMETRO_FORNECEDOR,\n"
                       "       CODIGO_FORNECEDOR, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)\n"
                       "VALUES (:ID_PARAMETRO_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL)",
          .modifySql = "UPDATE /*PRG#4371*/ ZELVA_FIS.PARAMETRO_FORNECEDOR\n"
                       "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL\n"
                       " WHERE ID_PARAMETRO_FORNECEDOR = :OLD_ID_PARAMETRO_FORNECEDOR",
          .deleteSql = "DELETE /*PRG#4371*/ FROM ZELVA_FIS.PARAMETRO_FORNECEDOR\n"
                       " WHERE ID_PARAMETRO_FORNECEDOR = :OLD_ID_PARAMETRO_FORNECEDOR",
          .cachedUpdates = true},
         {.name = "Q_Ocorrencia",
          .sql = "SELECT /*PRG#4371*/ O.ID_OCORRENCIA_FORNECEDOR, O.CODIGO_FORNECEDOR, O.USUARIO, O.DATA_CRIACAO,\n"
                 "       O.HISTORICO, O.USUARIO_LEITURA, O.DATA_LEITURA\n"
                 "  FROM ZELVA_MAT.OCORRENCIA_FORNECEDOR O\n"
                 " WHERE O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                 " ORDER BY O.DATA_CRIACAO DESC, O.ID_OCORRENCIA_FORNECEDOR DESC",
          .params = "CODIGO_FORNECEDOR",
          .update = "UPD_Ocorrencia",
          .insertSql = "INSERT /*PRG#4371*/ INTO ZELVA_MAT.OCORRENCIA_FORNECEDOR (ID_OCORRENCIA_FORNECEDOR,\n"
                       "       CODIGO_FORNECEDOR, USUARIO, DATA_CRIACAO, HISTORICO, USUARIO_LEITURA, DATA_LEITURA)\n"
                       "VALUES (:ID_OCORRENCIA_FORNECEDOR, :CODIGO_FORNECEDOR, :USUARIO, :DATA_CRIACAO, :HISTORICO,\n"
                       "       :USUARIO_LEITURA, :DATA_LEITURA)",
          .modifySql = "UPDATE /*PRG#4371*/ ZELVA_MAT.OCORRENCIA_FORNECEDOR\n"
                       "   SET ID_OCORRENCIA_FORNECEDOR = :ID_OCORRENCIA_FORNECEDOR,\n"
                       "       CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,\n"
                       "       USUARIO = :USUARIO, DATA_CRIACAO = :DATA_CRIACAO, HISTORICO = :HISTORICO,\n"
                       "       USUARIO_LEITURA = :USUARIO_LEITURA, DATA_LEITURA = :DATA_LEITURA\n"
                       " WHERE ID_OCORRENCIA_FORNECEDOR = :OLD_ID_OCORRENCIA_FORNECEDOR",
          .deleteSql = "DELETE /*PRG#4371*/ FROM ZELVA_MAT.OCORRENCIA_FORNECEDOR\n"
                       " WHERE ID_OCORRENCIA_FORNECEDOR = :OLD_ID_OCORRENCIA_FORNECEDOR",
          .cachedUpdates = true},
         {.name = "Q_Armazem",
          .sql = "SELECT /*PRG#4371*/ A.ID_ARMAZEM, A.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, A.NOME, A.ENDERECO,\n"
                 "       A.BAIRRO, A.CEP, A.CIDADE, A.ESTADO, A.FONE, A.OBSERVACAO, A.CAPACIDADE_ARMAZENAMENTO,\n"
                 "       A.UNIDADE_MEDIDA\n"
                 "  FROM ZELVA_MAT.ARMAZEM A, ZELVA_MAT.FORNECEDOR F\n"
                 " WHERE F.CODIGO_FORNECEDOR (+) = A.CODIGO_FORNECEDOR\n"
                 "   AND A.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                 " ORDER BY A.NOME",
          .params = "CODIGO_FORNECEDOR",
          .update = "UPD_Armazem",
          .insertSql = "INSERT /*PRG#4371*/ INTO ZELVA_MAT.ARMAZEM (ID_ARMAZEM, CODIGO_FORNECEDOR, NOME, ENDERECO,\n"
                       "       BAIRRO, CEP, CIDADE, ESTADO, FONE, OBSERVACAO, CAPACIDADE_ARMAZENAMENTO,\n"
                       "       UNIDADE_MEDIDA)\n"
                       "VALUES (:ID_ARMAZEM, :CODIGO_FORNECEDOR, :NOME, :ENDERECO, :BAIRRO, :CEP, :CIDADE, :ESTADO,\n"
                       "       :FONE, :OBSERVACAO, :CAPACIDADE_ARMAZENAMENTO, :UNIDADE_MEDIDA)",
          .modifySql = "UPDATE /*PRG#4371*/ ZELVA_MAT.ARMAZEM\n"
                       "   SET CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, NOME = :NOME, ENDERECO = :ENDERECO,\n"
                       "       BAIRRO = :BAIRRO, CEP = :CEP, CIDADE = :CIDADE, ESTADO = :ESTADO, FONE = :FONE,\n"
                       "       OBSERVACAO = :OBSERVACAO, CAPACIDADE_ARMAZENAMENTO = :CAPACIDADE_ARMAZENAMENTO,\n"
                       "       UNIDADE_MEDIDA = :UNIDADE_MEDIDA\n"
                       " WHERE ID_ARMAZEM = :OLD_ID_ARMAZEM",
          .deleteSql = "DELETE /*PRG#4371*/ FROM ZELVA_MAT.ARMAZEM WHERE ID_ARMAZEM = :OLD_ID_ARMAZEM",
          .cachedUpdates = true},
         {.name = "Q_Notificacao",
          .sql = "SELECT /*PRG#4371*/ 0 SELECIONADO, N.ID_NOTIFICACAO, N.DATA_CRIACAO, N.REMETENTE, N.DESTINATARIO,\n"
                 "       N.ASSUNTO, N.TENTATIVA, N.NOTIFICACAO_EXPIRADA, N.MSG_ERRO, N.DATA_ENVIO,\n"
                 "       CASE WHEN N.DATA_ENVIO IS NOT NULL THEN 'Enviado'\n"
                 "            WHEN NVL(N.TENTATIVA, 0) >= 2 THEN 'Erro'\n"
                 "            ELSE 'Aguardando' END SITUACAO\n"
                 "  FROM ZELVA.NOTIFICACAO N\n"
                 " WHERE N.TABELA = 'ZELVA_MAT.FORNECEDOR' AND N.CHAVE = :CHAVE\n"
                 " ORDER BY N.DATA_CRIACAO DESC",
          .params = "CHAVE",
          .cachedUpdates = true},
         {.name = "Q_ContaCategoria",
          .sql = "SELECT /*PRG#4371*/ CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_ENTRADA,\n"
                 "       CC.CODIGO_FORNECEDOR, CC.CODIGO_EMPRESA, CNE.DESCRICAO DESCRICAO_CATEGORIA,\n"
                 "       CT.CONTA NUMERO_CONTA, CT.DESCRICAO DESCRICAO_CONTA,\n"
                 "       SUBSTR(H.DESCRICAO, 1, 40) DESCRICAO_HISTORICO\n"
                 "  FROM ZELVA_MAT.CONTA_CATEGORIA CC, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CNE,\n"
                 "       ZELVA_FIS.CONTA_CONTABIL CT, ZELVA_FIS.HISTORICO H\n"
                 " WHERE CNE.SEQUENCIAL_CATEGORIA_ENTRADA = CC.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                 "   AND CT.CODIGO_CONTA_CONTABIL (+) = CC.CODIGO_CONTA_CONTABIL\n"
                 "   AND H.ID_HISTORICO (+) = CC.ID_HISTORICO\n"
                 "   AND CC.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                 " ORDER BY CC.SEQUENCIAL_CONTA_CATEGORIA",
          .params = "CODIGO_FORNECEDOR"}},
    .dataSources = {{.name = "DS_Fornecedor", .dataset = "Q_Fornecedor"},
                    {.name = "DS_HistoricoBloqueio", .dataset = "Q_HistoricoBloqueio"},
                    {.name = "DS_ContaBancaria", .dataset = "Q_ContaBancaria"},
                    {.name = "DS_FornecedorGrupo", .dataset = "Q_FornecedorGrupo"},
                    {.name = "DS_FornecedorMaterial", .dataset = "Q_FornecedorMaterial"},
                    {.name = "DS_OrgaoSanitario", .dataset = "Q_OrgaoSanitario"},
                    {.name = "DS_FormaRecepcao", .dataset = "Q_FormaRecepcao"},
                    {.name = "DS_NaturezaEstabelecimento", .dataset = "Q_NaturezaEstabelecimento"},
                    {.name = "DS_ParametroFornecedor", .dataset = "Q_ParametroFornecedor"},
                    {.name = "DS_ContaCategoria", .dataset = "Q_ContaCategoria"},
                    {.name = "DS_Ocorrencia", .dataset = "Q_Ocorrencia"},
                    {.name = "DS_Armazem", .dataset = "Q_Armazem"},
                    {.name = "DS_Notificacao", .dataset = "Q_Notificacao"}},
    .controls =
        {{.name = "PageControl1", .kind = Kind::PageControl, .row = 0},

         {.name = "tsInformacoes", .kind = Kind::Page, .parent = "PageControl1", .caption = "Informações", .grid = true},
         {.name = "edtCgcMatriz", .kind = Kind::MaskEdit, .parent = "tsInformacoes", .row = 0, .column = 1,
          .dataSource = "DS_Fornecedor", .field = "CGC_MATRIZ", .caption = "CNPJ Matriz", .width = 150,
          .charCase = ecUpperCase},
         {.name = "edtVendedor", .parent = "tsInformacoes", .row = 0, .column = 3, .dataSource = "DS_Fornecedor",
          .field = "NOME_VENDEDOR", .caption = "Vendedor", .charCase = ecUpperCase},
         {.name = "rgFormaLancamento", .kind = Kind::RadioGroup, .parent = "tsInformacoes", .row = 1, .column = 0,
          .dataSource = "DS_Fornecedor", .field = "FORMA_LANCAMENTO", .caption = "Forma Pagamento",
          .items = "Depósito;Boleto Bancário;PIX", .values = "D;B;P", .rowSpan = 3, .columnSpan = 2},
         {.name = "rgTipoChave", .kind = Kind::RadioGroup, .parent = "tsInformacoes", .row = 1, .column = 2,
          .dataSource = "DS_Fornecedor", .field = "TIPO_CHAVE", .caption = "Tipo Chave Pix",
          .items = "Telefone;E-mail;CPF/CNPJ;Chave Aleatória;Dados Bancários", .values = "01;02;03;04;05", .rowSpan = 3,
          .columnSpan = 2},
         {.name = "edtChavePix", .parent = "tsInformacoes", .row = 4, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "CHAVE_PIX", .caption = "Chave Pix", .columnSpan = 3},
         {.name = "edtBanco", .parent = "tsInformacoes", .row = 5, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "CODIGO_BANCO", .caption = "Banco", .width = 60, .lookup = "b_Banco", .maxLength = 3},
         {.name = "b_Banco", .kind = Kind::LookupButton, .parent = "tsInformacoes", .row = 5, .column = 1},
         {.kind = Kind::Text, .parent = "tsInformacoes", .row = 5, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "DESCRICAO_BANCO"},
         {.name = "rgTipoConta", .kind = Kind::RadioGroup, .parent = "tsInformacoes", .row = 5, .column = 2,
          .dataSource = "DS_Fornecedor", .field = "TIPO_CONTA", .caption = "Tipo Conta",
          .items = "Conta Corrente;Conta Poupança", .values = "1;2", .rowSpan = 2, .columnSpan = 2},
         {.name = "edtAgencia", .parent = "tsInformacoes", .row = 6, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "CODIGO_AGENCIA", .caption = "Agência", .width = 90, .charCase = ecUpperCase, .maxLength = 10},
         {.name = "edtDigitoAgencia", .parent = "tsInformacoes", .row = 6, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "DIGITO_AGENCIA", .width = 40, .charCase = ecUpperCase, .maxLength = 10},
         {.name = "edtConta", .parent = "tsInformacoes", .row = 7, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "CONTA_CORRENTE_FORNECEDOR", .caption = "Conta", .width = 90, .charCase = ecUpperCase,
          .maxLength = 10},
         {.name = "edtDigitoConta", .parent = "tsInformacoes", .row = 7, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "DIGITO_CONTA_CORRENTE", .width = 40, .charCase = ecUpperCase, .maxLength = 10},
         {.name = "edtLayoutOrdemCompra", .parent = "tsInformacoes", .row = 8, .column = 1,
          .dataSource = "DS_Fornecedor", .field = "ID_LAYOUT_ORDEM_COMPRA", .caption = "Layout Ordem Compra",
          .width = 60, .lookup = "b_LayoutOrdemCompra"},
         {.name = "b_LayoutOrdemCompra", .kind = Kind::LookupButton, .parent = "tsInformacoes", .row = 8, .column = 1},
         {.kind = Kind::Text, .parent = "tsInformacoes", .row = 8, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "LAYOUT_ORDEM_COMPRA"},
         {.name = "edtTipoFornecedor", .parent = "tsInformacoes", .row = 9, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "CODIGO_TIPO_FORNECEDOR", .caption = "Tipo Fornecedor", .width = 60, .lookup = "b_TipoFornecedor"},
         {.name = "b_TipoFornecedor", .kind = Kind::LookupButton, .parent = "tsInformacoes", .row = 9, .column = 1},
         {.kind = Kind::Text, .parent = "tsInformacoes", .row = 9, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "DESCRICAO"},
         {.name = "rgFormaEnvioCotacao", .kind = Kind::RadioGroup, .parent = "tsInformacoes", .row = 10, .column = 0,
          .dataSource = "DS_Fornecedor", .field = "FORMA_ENVIO_COTACAO", .caption = "Envio Cotação",
          .items = "Impresso;E-mail;Web", .values = "F;M;W", .rowSpan = 3},
         {.name = "rgTipoFornecedor", .kind = Kind::RadioGroup, .parent = "tsInformacoes", .row = 10, .column = 1,
          .dataSource = "DS_Fornecedor", .field = "TIPO_FORNECEDOR", .caption = "Tipo",
          .items = "Material;Matéria-Prima", .values = "M;P", .rowSpan = 3},
         {.name = "rgSituacao", .kind = Kind::RadioGroup, .parent = "tsInformacoes", .row = 10, .column = 2,
          .dataSource = "DS_Fornecedor", .field = "SITUACAO", .caption = "Situação", .items = "Ativo;Inativo",
          .values = "A;I", .rowSpan = 3},
         {.name = "cbPrazoFixo",
          .kind = Kind::CheckBox,
          .parent = "tsInformacoes",
          .row = 10,
          .column = 3,
          .dataSource = "DS_Fornecedor",
          .field = "SUJEITO_PRAZO_FIXO_VECTO",
          .caption = "Sujeito Prazo Fixo Vencimento",
          .values = "1;0",
          .hint = "Os vencimentos dos títulos gerados através de Nota Entrada serão ajustados conforme prazo fixo "
                  "estabelecido"},
         {.name = "pnlPessoaFisica", .kind = Kind::Panel, .parent = "tsInformacoes", .row = 13, .column = 0,
          .flat = true, .columnSpan = 4},
         {.name = "edtOrgaoEmissor", .parent = "pnlPessoaFisica", .row = 0, .dataSource = "DS_Fornecedor",
          .field = "ORGAO_EMISSOR_RG", .caption = "Órgão Emissor RG", .width = 120},
         {.name = "edtInss", .kind = Kind::MaskEdit, .parent = "pnlPessoaFisica", .row = 1,
          .dataSource = "DS_Fornecedor", .field = "NUMERO_INSCRICAO_INSS", .caption = "Inscrição INSS", .width = 120},
         {.name = "gbSefip", .kind = Kind::GroupBox, .parent = "tsInformacoes", .row = 14, .column = 0,
          .caption = "SEFIP", .columnSpan = 4},
         {.name = "edtCbo", .kind = Kind::MaskEdit, .parent = "gbSefip", .row = 0, .dataSource = "DS_Fornecedor",
          .field = "CBO", .caption = "CBO", .width = 80},

         {.name = "tsRecebimento", .kind = Kind::Page, .parent = "PageControl1", .caption = "Recebimento"},
         {.name = "edtSif", .parent = "tsRecebimento", .row = 0, .dataSource = "DS_Fornecedor", .field = "SIF",
          .caption = "SIF", .width = 80, .maxLength = 6},
         {.name = "cbOrgaoSanitario", .kind = Kind::LookupComboBox, .parent = "tsRecebimento", .row = 1,
          .dataSource = "DS_Fornecedor", .field = "ORGAO_SANITARIO", .caption = "Órgão Sanitário", .width = 120},
         {.name = "cbFormaRecepcao", .kind = Kind::LookupComboBox, .parent = "tsRecebimento", .row = 2,
          .dataSource = "DS_Fornecedor", .field = "FORMA_RECEPCAO_PROD_MAT",
          .caption = "Forma Recepção Produtos/Materiais"},
         {.name = "edtModeloArquivo", .parent = "tsRecebimento", .row = 3, .dataSource = "DS_Fornecedor",
          .field = "ID_LAYOUT_ARQUIVO_EXP_REC", .caption = "Modelo Arquivo", .width = 60, .lookup = "b_ModeloArquivo"},
         {.name = "b_ModeloArquivo", .kind = Kind::LookupButton, .parent = "tsRecebimento", .row = 3, .column = 1},
         {.kind = Kind::Text, .parent = "tsRecebimento", .row = 3, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "DESCRICAO_MODELO_ARQUIVO"},
         {.name = "edtModeloEtiqueta", .parent = "tsRecebimento", .row = 4, .dataSource = "DS_Fornecedor",
          .field = "ID_LAYOUT_ETIQUETA_TERCEIROS", .caption = "Modelo Etiqueta", .width = 60,
          .lookup = "b_ModeloEtiqueta"},
         {.name = "b_ModeloEtiqueta", .kind = Kind::LookupButton, .parent = "tsRecebimento", .row = 4, .column = 1},
         {.kind = Kind::Text, .parent = "tsRecebimento", .row = 4, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "DESCRICAO_MODELO_ETIQUETA"},

         {.name = "tsFiscal", .kind = Kind::Page, .parent = "PageControl1", .caption = "Fiscal"},
         {.name = "rgFormaCalculoDifal", .kind = Kind::RadioGroup, .parent = "tsFiscal", .row = 0,
          .dataSource = "DS_Fornecedor", .field = "FORMA_CALCULO_DIFAL", .caption = "Forma Cálculo DIFAL",
          .items = "Base Única (Por Fora);Base Dupla (Por Dentro)", .values = "U;D"},
         {.name = "cbRetencaoIva", .kind = Kind::CheckBox, .parent = "tsFiscal", .row = 1,
          .dataSource = "DS_Fornecedor", .field = "SUJEITO_RETENCAO_IVA", .caption = "Sujeito a Retenção IVA",
          .values = "1;0"},
         {.name = "cbLiminar", .kind = Kind::CheckBox, .parent = "tsFiscal", .row = 2, .dataSource = "DS_Fornecedor",
          .field = "LIMINAR_EXCLUIR_ICMS_BASE_PIS",
          .caption = "Liminar: Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS", .values = "1;0"},
         {.name = "cbPrevidencia", .kind = Kind::CheckBox, .parent = "tsFiscal", .row = 3,
          .dataSource = "DS_Fornecedor", .field = "PREVIDENCIA_SOBRE_RECEITA_BRU",
          .caption = "Contribuição Previdenciária sobre a Receita Bruta", .values = "1;0"},
         {.name = "cbNatureza", .kind = Kind::LookupComboBox, .parent = "tsFiscal", .row = 4,
          .dataSource = "DS_Fornecedor", .field = "NATUREZA_ESTABELECIMENTO", .caption = "Natureza Estabelecimento",
          .width = 200},

         {.name = "tsIndices", .kind = Kind::Page, .parent = "PageControl1", .caption = "Índices de desempenho",
          .grid = true},
         {.name = "edtPrecoJusto", .parent = "tsIndices", .row = 0, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "PRECO_JUSTO", .caption = "Preço Justo", .width = 70, .alignRight = true},
         {.name = "edtQualidade", .parent = "tsIndices", .row = 1, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "QUALIDADE", .caption = "Qualidade", .width = 70, .alignRight = true},
         {.name = "edtPontualidade", .parent = "tsIndices", .row = 2, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "PONTUALIDADE", .caption = "Pontualidade", .width = 70, .alignRight = true},
         {.name = "edtAtendimento", .parent = "tsIndices", .row = 3, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "ATENDIMENTO", .caption = "Atendimento", .width = 70, .alignRight = true},
         {.kind = Kind::Text, .parent = "tsIndices", .row = 4, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "INDICE_DESEMPENHO", .caption = "Índice Desempenho", .alignRight = true},
         {.kind = Kind::CheckBox, .parent = "tsIndices", .row = 0, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "CHEQUE_DEVOLVIDO", .caption = "Cheque Devolvido", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsIndices", .row = 1, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "CHEQUE_ROUBADO", .caption = "Cheque Roubado", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsIndices", .row = 2, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "PROTESTO", .caption = "Protesto", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsIndices", .row = 3, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "ACAO_JUDICIAL", .caption = "Ação Judicial", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "tsIndices", .row = 4, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "PONTUALIDADE_PAGTOS", .caption = "Pontualidade Pagamentos", .values = "1;0"},
         {.kind = Kind::RadioGroup, .parent = "tsIndices", .row = 5, .column = 0, .dataSource = "DS_Fornecedor",
          .field = "BALANCO_ATUAL", .caption = "Balanço Atual", .items = "Bom;Ruim;Ótimo", .values = "B;R;O"},
         {.kind = Kind::RadioGroup, .parent = "tsIndices", .row = 5, .column = 1, .dataSource = "DS_Fornecedor",
          .field = "BALANCO_ULTIMO", .caption = "Último Balanço", .items = "Bom;Ruim;Ótimo", .values = "B;R;O"},
         {.kind = Kind::RadioGroup, .parent = "tsIndices", .row = 5, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "BALANCO_PENULTIMO", .caption = "Penúltimo Balanço", .items = "Bom;Ruim;Ótimo", .values = "B;R;O"},

         {.name = "tsFornecimento", .kind = Kind::Page, .parent = "PageControl1", .caption = "Fornecimento"},
         {.name = "cbCampoFamilia", .kind = Kind::DropDownList, .parent = "tsFornecimento", .row = 0,
          .caption = "Pesquisar", .width = 160,
          .items = "Código Família;Descrição Família;Código Grupo;Descrição Grupo"},
         {.name = "edtPesquisaFamilia", .parent = "tsFornecimento", .row = 0, .column = 1, .width = 240},
         {.name = "dbgFamiliaGrupo", .kind = Kind::Grid, .parent = "tsFornecimento", .row = 1,
          .dataSource = "DS_FornecedorGrupo", .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaFamilia", .kind = Kind::Button, .parent = "tsFornecimento", .row = 1, .column = 1,
          .caption = "&Adiciona", .stacked = true, .menuOf = "dbgFamiliaGrupo", .shortcut = "Ins"},
         {.name = "b_ModificaFamilia", .kind = Kind::Button, .parent = "tsFornecimento", .row = 1, .column = 2,
          .caption = "&Modifica", .stacked = true, .menuOf = "dbgFamiliaGrupo"},
         {.name = "b_ExcluiFamilia", .kind = Kind::Button, .parent = "tsFornecimento", .row = 1, .column = 3,
          .caption = "&Exclui", .stacked = true, .menuOf = "dbgFamiliaGrupo", .shortcut = "Del"},
         {.name = "b_AdicionaTodos", .kind = Kind::Button, .parent = "tsFornecimento", .row = 1, .column = 4,
          .caption = "Adicionar &Todos", .stacked = true, .menuOf = "dbgFamiliaGrupo"},
         {.name = "cbCampoMaterial", .kind = Kind::DropDownList, .parent = "tsFornecimento", .row = 2,
          .caption = "Pesquisar", .width = 160, .items = "Código Material;Descrição Material"},
         {.name = "edtPesquisaMaterial", .parent = "tsFornecimento", .row = 2, .column = 1, .width = 240},
         {.name = "dbgMaterial", .kind = Kind::Grid, .parent = "tsFornecimento", .row = 3,
          .dataSource = "DS_FornecedorMaterial", .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaMaterial", .kind = Kind::Button, .parent = "tsFornecimento", .row = 3, .column = 1,
          .caption = "Adiciona", .stacked = true, .menuOf = "dbgMaterial", .shortcut = "Ins"},
         {.name = "b_ModificaMaterial", .kind = Kind::Button, .parent = "tsFornecimento", .row = 3, .column = 2,
          .caption = "Modifica", .stacked = true, .menuOf = "dbgMaterial"},
         {.name = "b_ExcluiMaterial", .kind = Kind::Button, .parent = "tsFornecimento", .row = 3, .column = 3,
          .caption = "Exclui", .stacked = true, .menuOf = "dbgMaterial", .shortcut = "Del"},

         {.name = "tsContabilidade", .kind = Kind::Page, .parent = "PageControl1", .caption = "Contabilidade"},
         {.name = "edtContaContabil", .parent = "tsContabilidade", .row = 0, .dataSource = "DS_Fornecedor",
          .field = "CONTA", .caption = "Conta Contábil", .width = 120, .lookup = "b_ContaContabil"},
         {.name = "b_ContaContabil", .kind = Kind::LookupButton, .parent = "tsContabilidade", .row = 0, .column = 1},
         {.kind = Kind::Text, .parent = "tsContabilidade", .row = 0, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "DESCRICAO_CONTA", .width = 320},
         {.name = "edtHistorico", .parent = "tsContabilidade", .row = 1, .dataSource = "DS_Fornecedor",
          .field = "CODIGO_HISTORICO", .caption = "Histórico", .width = 120, .lookup = "b_Historico"},
         {.name = "b_Historico", .kind = Kind::LookupButton, .parent = "tsContabilidade", .row = 1, .column = 1},
         {.kind = Kind::Text, .parent = "tsContabilidade", .row = 1, .column = 2, .dataSource = "DS_Fornecedor",
          .field = "DESCRICAO_HISTORICO", .width = 320},
         {.name = "Pnl_ContaAnaliticaAutomatica", .kind = Kind::GroupBox, .parent = "tsContabilidade", .row = 2,
          .caption = "Criar Conta Analítica Automaticamente"},
         {.name = "Edt_ContaSintetica", .parent = "Pnl_ContaAnaliticaAutomatica", .row = 0, .caption = "Conta Sintética",
          .width = 120, .lookup = "SpB_ContaSintetica", .charCase = ecUpperCase},
         {.name = "SpB_ContaSintetica", .kind = Kind::LookupButton, .parent = "Pnl_ContaAnaliticaAutomatica", .row = 0,
          .column = 1},
         {.name = "Lbl_ContaAnalitica", .kind = Kind::Label, .parent = "Pnl_ContaAnaliticaAutomatica", .row = 0,
          .column = 2, .width = 280},
         {.name = "SpB_ConfirmaContaAnalitica", .kind = Kind::Button, .parent = "Pnl_ContaAnaliticaAutomatica", .row = 0,
          .column = 3, .caption = "Confirma"},
         {.name = "gbPorEmpresa", .kind = Kind::GroupBox, .parent = "tsContabilidade", .row = 3,
          .caption = "Por Empresa"},
         {.name = "dbgContaEmpresa", .kind = Kind::Grid, .parent = "gbPorEmpresa", .row = 0,
          .dataSource = "DS_ParametroFornecedor"},
         {.name = "b_AdicionaContaEmpresa", .kind = Kind::Button, .parent = "gbPorEmpresa", .row = 0, .column = 1,
          .caption = "Adiciona", .stacked = true, .menuOf = "dbgContaEmpresa"},
         {.name = "b_ExcluiContaEmpresa", .kind = Kind::Button, .parent = "gbPorEmpresa", .row = 0, .column = 2,
          .caption = "Exclui", .stacked = true, .menuOf = "dbgContaEmpresa"},
         {.name = "gbPorCategoria", .kind = Kind::GroupBox, .parent = "tsContabilidade", .row = 4,
          .caption = "Por Categoria de Entrada"},
         {.name = "dbgContaCategoria", .kind = Kind::Grid, .parent = "gbPorCategoria", .row = 0,
          .dataSource = "DS_ContaCategoria", .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaContaCategoria", .kind = Kind::Button, .parent = "gbPorCategoria", .row = 0, .column = 1,
          .caption = "Adiciona", .stacked = true, .menuOf = "dbgContaCategoria"},
         {.name = "b_ModificaContaCategoria", .kind = Kind::Button, .parent = "gbPorCategoria", .row = 0, .column = 2,
          .caption = "Modifica", .stacked = true, .menuOf = "dbgContaCategoria"},
         {.name = "b_ExcluiContaCategoria", .kind = Kind::Button, .parent = "gbPorCategoria", .row = 0, .column = 3,
          .caption = "Exclui", .stacked = true, .menuOf = "dbgContaCategoria"},

         {.name = "tsHistoricoBloqueio", .kind = Kind::Page, .parent = "PageControl1",
          .caption = "Histórico de bloqueio"},
         {.name = "dbgHistoricoBloqueio", .kind = Kind::Grid, .parent = "tsHistoricoBloqueio", .row = 0,
          .dataSource = "DS_HistoricoBloqueio", .readOnly = ReadOnlyRule::Always},

         {.name = "tsOcorrencia", .kind = Kind::Page, .parent = "PageControl1", .caption = "Ocorrência"},
         {.name = "dbgOcorrencia", .kind = Kind::Grid, .parent = "tsOcorrencia", .row = 0,
          .dataSource = "DS_Ocorrencia", .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaOcorrencia", .kind = Kind::Button, .parent = "tsOcorrencia", .row = 0, .column = 1,
          .caption = "Adiciona", .stacked = true, .menuOf = "dbgOcorrencia", .shortcut = "Ins"},
         {.name = "b_ModificaOcorrencia", .kind = Kind::Button, .parent = "tsOcorrencia", .row = 0, .column = 2,
          .caption = "Modifica", .stacked = true, .menuOf = "dbgOcorrencia"},
         {.name = "b_ExcluiOcorrencia", .kind = Kind::Button, .parent = "tsOcorrencia", .row = 0, .column = 3,
          .caption = "Exclui", .stacked = true, .menuOf = "dbgOcorrencia", .shortcut = "Del"},

         {.name = "tsArmazem", .kind = Kind::Page, .parent = "PageControl1", .caption = "Armazém"},
         {.name = "dbgArmazem", .kind = Kind::Grid, .parent = "tsArmazem", .row = 0, .dataSource = "DS_Armazem",
          .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaArmazem", .kind = Kind::Button, .parent = "tsArmazem", .row = 0, .column = 1,
          .caption = "&Adiciona", .stacked = true, .menuOf = "dbgArmazem", .shortcut = "Ins"},
         {.name = "b_ModificaArmazem", .kind = Kind::Button, .parent = "tsArmazem", .row = 0, .column = 2,
          .caption = "&Modifica", .stacked = true, .menuOf = "dbgArmazem"},
         {.name = "b_ExcluiArmazem", .kind = Kind::Button, .parent = "tsArmazem", .row = 0, .column = 3,
          .caption = "&Exclui", .stacked = true, .menuOf = "dbgArmazem", .shortcut = "Del"},

         {.name = "tsDadosFinanceiros", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dados Financeiros"},
         {.name = "dbgContasBancarias", .kind = Kind::Grid, .parent = "tsDadosFinanceiros", .row = 0,
          .dataSource = "DS_ContaBancaria", .readOnly = ReadOnlyRule::Always},
         {.name = "b_AdicionaConta", .kind = Kind::Button, .parent = "tsDadosFinanceiros", .row = 0, .column = 1,
          .caption = "&Adiciona", .stacked = true, .menuOf = "dbgContasBancarias", .shortcut = "Ins"},
         {.name = "b_ModificaConta", .kind = Kind::Button, .parent = "tsDadosFinanceiros", .row = 0, .column = 2,
          .caption = "&Modifica", .stacked = true, .menuOf = "dbgContasBancarias"},
         {.name = "b_ExcluiConta", .kind = Kind::Button, .parent = "tsDadosFinanceiros", .row = 0, .column = 3,
          .caption = "&Exclui", .stacked = true, .menuOf = "dbgContasBancarias", .shortcut = "Del"},

         {.name = "tsNotificacoes", .kind = Kind::Page, .parent = "PageControl1", .caption = "Notificações"},
         {.name = "dbgNotificacao", .kind = Kind::Grid, .parent = "tsNotificacoes", .row = 0,
          .dataSource = "DS_Notificacao"},
         {.name = "b_ReincluiNotificacao", .kind = Kind::Button, .parent = "tsNotificacoes", .row = 0, .column = 1,
          .caption = "Reincluir", .stacked = true, .hint = "Reincluir notificação na fila de envio de e-mail."},
         {.name = "b_MensagemErro", .kind = Kind::Button, .parent = "tsNotificacoes", .row = 0, .column = 2,
          .caption = "Erro", .stacked = true, .hint = "Exibe mensagem de erro ao enviar e-mail."}},
    .columns = {{.grid = "dbgOcorrencia", .field = "ID_OCORRENCIA_FORNECEDOR", .caption = "Número", .width = 70},
                {.grid = "dbgOcorrencia", .field = "USUARIO", .caption = "Criação", .width = 110},
                {.grid = "dbgOcorrencia", .field = "DATA_CRIACAO", .caption = "Data", .width = 80,
                 .format = "dd/mm/yyyy"},
                {.grid = "dbgOcorrencia", .field = "USUARIO_LEITURA", .caption = "Baixado", .width = 110},
                {.grid = "dbgOcorrencia", .field = "DATA_LEITURA", .caption = "Data", .width = 80,
                 .format = "dd/mm/yyyy"},
                {.grid = "dbgArmazem", .field = "NOME", .caption = "Nome", .width = 180},
                {.grid = "dbgArmazem", .field = "ENDERECO", .caption = "Endereço", .width = 200},
                {.grid = "dbgArmazem", .field = "BAIRRO", .caption = "Bairro", .width = 100},
                {.grid = "dbgArmazem", .field = "CIDADE", .caption = "Cidade", .width = 110},
                {.grid = "dbgArmazem", .field = "ESTADO", .caption = "UF", .width = 30},
                {.grid = "dbgArmazem", .field = "CEP", .caption = "CEP", .width = 80},
                {.grid = "dbgArmazem", .field = "UNIDADE_MEDIDA", .caption = "Unidade Medida", .width = 60},
                {.grid = "dbgArmazem", .field = "CAPACIDADE_ARMAZENAMENTO", .caption = "Capacidade", .width = 100,
                 .format = ",0.000"},
                {.grid = "dbgArmazem", .field = "OBSERVACAO", .caption = "Observação", .width = 200},
                {.grid = "dbgNotificacao", .field = "SELECIONADO", .width = 24, .checkValues = "1;0"},
                {.grid = "dbgNotificacao", .field = "DATA_CRIACAO", .caption = "Data", .width = 110,
                 .format = "dd/mm/yyyy hh:nn"},
                {.grid = "dbgNotificacao", .field = "REMETENTE", .caption = "Remetente", .width = 170},
                {.grid = "dbgNotificacao", .field = "DESTINATARIO", .caption = "Destinatário", .width = 170},
                {.grid = "dbgNotificacao", .field = "ASSUNTO", .caption = "Assunto", .width = 220},
                {.grid = "dbgNotificacao", .field = "SITUACAO", .caption = "Situação", .width = 80},
                {.grid = "dbgNotificacao", .field = "DATA_ENVIO", .caption = "Envio", .width = 110,
                 .format = "dd/mm/yyyy hh:nn"},
                {.grid = "dbgContaEmpresa", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60},
                {.grid = "dbgContaEmpresa", .field = "RAZAO_SOCIAL_EMPRESA", .caption = "Razão Social", .width = 260},
                {.grid = "dbgContaEmpresa", .field = "CONTA", .caption = "Conta", .width = 100},
                {.grid = "dbgContaEmpresa", .field = "DESCRICAO_CONTA", .caption = "Descrição", .width = 260},
                {.grid = "dbgContaCategoria", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60},
                {.grid = "dbgContaCategoria", .field = "SEQUENCIAL_CATEGORIA_ENTRADA", .caption = "Categoria Entrada",
                 .width = 100},
                {.grid = "dbgContaCategoria", .field = "DESCRICAO_CATEGORIA", .caption = "Descrição", .width = 160},
                {.grid = "dbgContaCategoria", .field = "NUMERO_CONTA", .caption = "Conta Contábil", .width = 100},
                {.grid = "dbgContaCategoria", .field = "DESCRICAO_CONTA", .caption = "Descrição", .width = 180},
                {.grid = "dbgContaCategoria", .field = "DESCRICAO_HISTORICO", .caption = "Histórico", .width = 180},
                {.grid = "dbgHistoricoBloqueio",
                 .field = "DATA",
                 .caption = "Data",
                 .width = 120,
                 .format = "dd/mm/yyyy hh:nn"},
                {.grid = "dbgHistoricoBloqueio", .field = "MOTIVO", .caption = "Motivo", .width = 300},
                {.grid = "dbgHistoricoBloqueio", .field = "DESCRICAO_TIPO", .caption = "Tipo", .width = 100},
                {.grid = "dbgHistoricoBloqueio", .field = "USUARIO", .caption = "Usuário", .width = 100},
                {.grid = "dbgFamiliaGrupo", .field = "CODIGO_FAMILIA", .caption = "Família", .width = 60},
                {.grid = "dbgFamiliaGrupo", .field = "DESCRICAO_FAMILIA", .caption = "Nome", .width = 200},
                {.grid = "dbgFamiliaGrupo", .field = "CODIGO_GRUPO", .caption = "Grupo", .width = 60},
                {.grid = "dbgFamiliaGrupo", .field = "DESCRICAO_GRUPO", .caption = "Nome", .width = 200},
                {.grid = "dbgMaterial", .field = "CODIGO_MATERIAL", .caption = "Material", .width = 60},
                {.grid = "dbgMaterial", .field = "NOME_MATERIAL", .caption = "Descrição Material", .width = 200},
                {.grid = "dbgMaterial", .field = "CODIGO_MATERIAL_FORNECEDOR", .caption = "Fabricante", .width = 90},
                {.grid = "dbgMaterial", .field = "DESCRICAO", .caption = "Descrição Material Fornecedor",
                 .width = 200},
                {.grid = "dbgMaterial", .field = "CODIGO_UNIDADE_MEDIDA", .caption = "Und.", .width = 40},
                {.grid = "dbgContasBancarias", .field = "DESCRICAO_TIPO_CONTA", .caption = "Tipo", .width = 70},
                {.grid = "dbgContasBancarias", .field = "CODIGO_BANCO", .caption = "Banco", .width = 50},
                {.grid = "dbgContasBancarias", .field = "NOME_BANCO", .caption = "Nome Banco", .width = 150},
                {.grid = "dbgContasBancarias", .field = "AGENCIA", .caption = "Agência", .width = 60},
                {.grid = "dbgContasBancarias", .field = "CONTA", .caption = "Conta", .width = 80},
                {.grid = "dbgContasBancarias", .field = "DIGITO_CONTA", .caption = "Dígito", .width = 40},
                {.grid = "dbgContasBancarias", .field = "CHAVE_PIX", .caption = "Chave Pix", .width = 140},
                {.grid = "dbgContasBancarias", .field = "NOME", .caption = "Titular", .width = 180},
                {.grid = "dbgContasBancarias", .field = "RAZAO_FAVORECIDO", .caption = "Favorecido", .width = 160},
                {.grid = "dbgContasBancarias", .field = "DESCRICAO_ATIVA", .caption = "Ativa", .width = 45}},
    .handlers = {{.control = "Q_Fornecedor", .event = Event::OnNewRecord, .handler = "Q_FornecedorNewRecord"},
                 {.control = "Q_Fornecedor", .event = Event::AfterOpen, .handler = "Q_FornecedorAfterOpen"},
                 {.control = "Q_Fornecedor", .event = Event::BeforePost, .handler = "Q_FornecedorBeforePost"},
                 {.control = "Q_ContaBancaria", .event = Event::AfterInsert, .handler = "Q_ContaBancariaAfterInsert"},
                 {.control = "Q_ContaBancaria", .event = Event::BeforePost, .handler = "Q_ContaBancariaBeforePost"},
                 {.control = "edtChavePix", .event = Event::Exit, .handler = "edtChavePixExit"},
                 {.control = "edtBanco", .event = Event::Exit, .handler = "edtBancoExit"},
                 {.control = "edtLayoutOrdemCompra", .event = Event::Exit, .handler = "edtLayoutOrdemCompraExit"},
                 {.control = "edtTipoFornecedor", .event = Event::Exit, .handler = "edtTipoFornecedorExit"},
                 {.control = "edtModeloArquivo", .event = Event::Exit, .handler = "edtModeloArquivoExit"},
                 {.control = "edtModeloEtiqueta", .event = Event::Exit, .handler = "edtModeloEtiquetaExit"},
                 {.control = "cbFormaRecepcao", .event = Event::Exit, .handler = "cbFormaRecepcaoExit"},
                 {.control = "b_Banco", .event = Event::Click, .handler = "b_BancoClick"},
                 {.control = "b_LayoutOrdemCompra", .event = Event::Click, .handler = "b_LayoutOrdemCompraClick"},
                 {.control = "b_TipoFornecedor", .event = Event::Click, .handler = "b_TipoFornecedorClick"},
                 {.control = "b_ModeloArquivo", .event = Event::Click, .handler = "b_ModeloArquivoClick"},
                 {.control = "b_ModeloEtiqueta", .event = Event::Click, .handler = "b_ModeloEtiquetaClick"},
                 {.control = "b_AdicionaConta", .event = Event::Click, .handler = "b_AdicionaContaClick"},
                 {.control = "b_ModificaConta", .event = Event::Click, .handler = "b_ModificaContaClick"},
                 {.control = "b_ExcluiConta", .event = Event::Click, .handler = "b_ExcluiContaClick"},
                 {.control = "dbgContasBancarias", .event = Event::DblClick, .handler = "dbgContasBancariasDblClick"},
                 {.control = "Q_FornecedorGrupo", .event = Event::AfterScroll,
                  .handler = "Q_FornecedorGrupoAfterScroll"},
                 {.control = "b_AdicionaFamilia", .event = Event::Click, .handler = "b_AdicionaFamiliaClick"},
                 {.control = "b_ModificaFamilia", .event = Event::Click, .handler = "b_ModificaFamiliaClick"},
                 {.control = "b_ExcluiFamilia", .event = Event::Click, .handler = "b_ExcluiFamiliaClick"},
                 {.control = "b_AdicionaTodos", .event = Event::Click, .handler = "b_AdicionaTodosClick"},
                 {.control = "b_AdicionaMaterial", .event = Event::Click, .handler = "b_AdicionaMaterialClick"},
                 {.control = "b_ModificaMaterial", .event = Event::Click, .handler = "b_ModificaMaterialClick"},
                 {.control = "b_ExcluiMaterial", .event = Event::Click, .handler = "b_ExcluiMaterialClick"},
                 {.control = "dbgMaterial", .event = Event::DblClick, .handler = "b_ModificaMaterialClick"},
                 {.control = "dbgFamiliaGrupo", .event = Event::DblClick, .handler = "b_ModificaFamiliaClick"},
                 {.control = "edtContaContabil", .event = Event::Exit, .handler = "edtContaContabilExit"},
                 {.control = "b_ContaContabil", .event = Event::Click, .handler = "b_ContaContabilClick"},
                 {.control = "edtHistorico", .event = Event::Exit, .handler = "edtHistoricoExit"},
                 {.control = "b_Historico", .event = Event::Click, .handler = "b_HistoricoClick"},
                 {.control = "Edt_ContaSintetica", .event = Event::Exit, .handler = "Edt_ContaSinteticaExit"},
                 {.control = "SpB_ContaSintetica", .event = Event::Click, .handler = "SpB_ContaSinteticaClick"},
                 {.control = "SpB_ConfirmaContaAnalitica", .event = Event::Click,
                  .handler = "SpB_ConfirmaContaAnaliticaClick"},
                 {.control = "b_AdicionaContaEmpresa", .event = Event::Click, .handler = "b_AdicionaContaEmpresaClick"},
                 {.control = "b_ExcluiContaEmpresa", .event = Event::Click, .handler = "b_ExcluiContaEmpresaClick"},
                 {.control = "Q_ParametroFornecedor", .event = Event::BeforeInsert,
                  .handler = "Q_ParametroFornecedorBeforeInsert"},
                 {.control = "Q_ParametroFornecedor", .event = Event::AfterInsert,
                  .handler = "Q_ParametroFornecedorAfterInsert"},
                 {.control = "Q_ParametroFornecedor", .event = Event::BeforePost,
                  .handler = "Q_ParametroFornecedorBeforePost"},
                 {.control = "b_AdicionaContaCategoria", .event = Event::Click,
                  .handler = "b_AdicionaContaCategoriaClick"},
                 {.control = "b_ModificaContaCategoria", .event = Event::Click,
                  .handler = "b_ModificaContaCategoriaClick"},
                 {.control = "b_ExcluiContaCategoria", .event = Event::Click, .handler = "b_ExcluiContaCategoriaClick"},
                 {.control = "dbgContaCategoria", .event = Event::DblClick, .handler = "b_ModificaContaCategoriaClick"},
                 {.control = "Q_Ocorrencia", .event = Event::AfterInsert, .handler = "Q_OcorrenciaAfterInsert"},
                 {.control = "Q_Armazem", .event = Event::AfterInsert, .handler = "Q_ArmazemAfterInsert"},
                 {.control = "Q_Notificacao", .event = Event::AfterScroll, .handler = "Q_NotificacaoAfterScroll"},
                 {.control = "b_AdicionaOcorrencia", .event = Event::Click, .handler = "b_AdicionaOcorrenciaClick"},
                 {.control = "b_ModificaOcorrencia", .event = Event::Click, .handler = "b_ModificaOcorrenciaClick"},
                 {.control = "b_ExcluiOcorrencia", .event = Event::Click, .handler = "b_ExcluiOcorrenciaClick"},
                 {.control = "dbgOcorrencia", .event = Event::DblClick, .handler = "b_ModificaOcorrenciaClick"},
                 {.control = "b_AdicionaArmazem", .event = Event::Click, .handler = "b_AdicionaArmazemClick"},
                 {.control = "b_ModificaArmazem", .event = Event::Click, .handler = "b_ModificaArmazemClick"},
                 {.control = "b_ExcluiArmazem", .event = Event::Click, .handler = "b_ExcluiArmazemClick"},
                 {.control = "dbgArmazem", .event = Event::DblClick, .handler = "b_ModificaArmazemClick"},
                 {.control = "b_ReincluiNotificacao", .event = Event::Click, .handler = "b_ReincluiNotificacaoClick"},
                 {.control = "b_MensagemErro", .event = Event::Click, .handler = "b_MensagemErroClick"}},
    // Its dialog asks before an account goes.
    .satellites = {{.dataset = "Q_ContaBancaria", .key = "ID_CONTA_CORRENTE_ENTIDADE",
                    .sequence = "ZELVA_FIN.SQ_CONTA_CORRENTE_ENTIDADE", .master = "dsEntidade", .masterKey = "ID_ENTIDADE"}},
};
// clang-format on

// A refusal of the record's checks: told as an error, the field's tab shown
// and the field focused where it can be, then the save stops silently.
[[noreturn]] void recusa(const QString& mensagem, QWidget* campo = nullptr, QTabWidget* abas = nullptr,
                         QWidget* aba = nullptr)
{
    // The message comes before the tab changes, so the user reads the reason first and finds the
    // field waiting when the dialog closes.
    MessageDlg(mensagem, mtError, {mbOK});
    // The tab has to change before the test below: a tab widget hides the pages that are not
    // current, and a field on a hidden page is not visible to its window, so it would never get
    // the focus. Callers outside the tabs, such as the bank account check, leave both arguments
    // null.
    if (abas && aba)
        abas->setCurrentWidget(aba);
    // A field that a rule has disabled or that stands in a hidden panel cannot take the focus. The
    // refusal still holds in that case; just the focus step is skipped.
    if (campo && campo->isEnabled() && campo->isVisibleTo(campo->window()))
        campo->setFocus();
    // Leaves by exception, which is what makes the function [[noreturn]]. Callers count on it: the
    // account check in Q_FornecedorBeforePost reads conta[1] right after refusing an empty result,
    // with no return in between.
    Abort();
}

// What escolhe takes as a code picked in a search. Both an invalid QVariant and a null one count
// as nothing picked, and the record is then left untouched.
bool escolhido(const QVariant& v) { return v.isValid() && !v.isNull(); }

// Whether the accounts' row is of an inactive account (ATIVA other than 1).
bool ContaInativa(TQuery& contas, int row)
{
    // FindField is used here and not FieldByName, since the result is tested for null: a query
    // without an ATIVA column simply has no inactive rows, and the grid is painted plainly.
    const TField* ativa = contas.FindField(QStringLiteral("ATIVA"));
    // RowValue wants a column number while the field is known by name, so the position is found by
    // comparing field addresses. The row asked for is the one being painted, which is seldom the
    // current one, and that is why the field's own value cannot be used. ATIVA 1 gives false, 0
    // gives true, and a null converts to 0 and so also counts as inactive.
    for (int i = 0; ativa && i < contas.FieldCount(); ++i)
        if (&contas.Fields(i) == ativa)
            return contas.RowValue(row, i).toInt() != 1;
    // Reached when the query has no ATIVA column.
    return false;
}

}  // namespace

// Builds the form from its declaration, adds what the declaration does not cover, and opens the
// data. The order matters in several places: the wiring and the list sources come before the
// record is opened, the CNPJ mask is read before the open that applies it, and the lists keyed by
// the supplier's code come after the record that supplies that code. The accounts' dialog is made
// last, over queries that are already open.
TF_Entidade2_Fornecedor::TF_Entidade2_Fornecedor(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Fornecedor, "F_Entidade2_Fornecedor", QStringLiteral("Fornecedor"), parent,
                         {.tela = 4371, .avisaErroGravacao = true})
{
    // A form built while another exists takes the global over; the destructor allows for that.
    F_Entidade2_Fornecedor = this;
    // The builder matches names: a string in kFornecedor such as "edtBanco" or "b_BancoClick" is
    // bound to the member given here under the same name. A control, query or handler added to the
    // declaration for use in code therefore needs its ZELVA_MEMBER entry as well, and renaming a
    // member means renaming it in the declaration. Outside lends the entity detail's data source,
    // which the declaration names as the master of Q_Fornecedor without declaring it.
    forms::FormBuilder(kFornecedor)
        .Outside("dsEntidade", Detalhe.dsEntidade)
        .Build(*this, {ZELVA_MEMBER(Q_Fornecedor),
                       ZELVA_MEMBER(UPD_Fornecedor),
                       ZELVA_MEMBER(DS_Fornecedor),
                       ZELVA_MEMBER(Q_HistoricoBloqueio),
                       ZELVA_MEMBER(DS_HistoricoBloqueio),
                       ZELVA_MEMBER(Q_ContaBancaria),
                       ZELVA_MEMBER(UPD_ContaBancaria),
                       ZELVA_MEMBER(DS_ContaBancaria),
                       ZELVA_MEMBER(Q_FornecedorGrupo),
                       ZELVA_MEMBER(DS_FornecedorGrupo),
                       ZELVA_MEMBER(Q_FornecedorMaterial),
                       ZELVA_MEMBER(DS_FornecedorMaterial),
                       ZELVA_MEMBER(tsFornecimento),
                       ZELVA_MEMBER(dbgFamiliaGrupo),
                       ZELVA_MEMBER(b_AdicionaFamilia),
                       ZELVA_MEMBER(b_ModificaFamilia),
                       ZELVA_MEMBER(b_ExcluiFamilia),
                       ZELVA_MEMBER(b_AdicionaTodos),
                       ZELVA_MEMBER(b_AdicionaMaterial),
                       ZELVA_MEMBER(b_ModificaMaterial),
                       ZELVA_MEMBER(b_ExcluiMaterial),
                       ZELVA_MEMBER(dbgMaterial),
                       ZELVA_MEMBER(cbCampoFamilia),
                       ZELVA_MEMBER(edtPesquisaFamilia),
                       ZELVA_MEMBER(cbCampoMaterial),
                       ZELVA_MEMBER(edtPesquisaMaterial),
                       ZELVA_MEMBER(Q_FornecedorGrupoAfterScroll),
                       ZELVA_MEMBER(b_AdicionaFamiliaClick),
                       ZELVA_MEMBER(b_ModificaFamiliaClick),
                       ZELVA_MEMBER(b_ExcluiFamiliaClick),
                       ZELVA_MEMBER(b_AdicionaTodosClick),
                       ZELVA_MEMBER(b_AdicionaMaterialClick),
                       ZELVA_MEMBER(b_ModificaMaterialClick),
                       ZELVA_MEMBER(b_ExcluiMaterialClick),
                       ZELVA_MEMBER(Q_Historico),
                       ZELVA_MEMBER(Q_TipoFornecedor),
                       ZELVA_MEMBER(Q_OrgaoSanitario),
                       ZELVA_MEMBER(DS_OrgaoSanitario),
                       ZELVA_MEMBER(Q_FormaRecepcao),
                       ZELVA_MEMBER(DS_FormaRecepcao),
                       ZELVA_MEMBER(Q_NaturezaEstabelecimento),
                       ZELVA_MEMBER(DS_NaturezaEstabelecimento),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(tsInformacoes),
                       ZELVA_MEMBER(tsRecebimento),
                       ZELVA_MEMBER(tsFiscal),
                       ZELVA_MEMBER(tsIndices),
                       ZELVA_MEMBER(tsHistoricoBloqueio),
                       ZELVA_MEMBER(tsDadosFinanceiros),
                       ZELVA_MEMBER(edtCgcMatriz),
                       ZELVA_MEMBER(edtVendedor),
                       ZELVA_MEMBER(rgFormaLancamento),
                       ZELVA_MEMBER(rgTipoChave),
                       ZELVA_MEMBER(edtChavePix),
                       ZELVA_MEMBER(edtBanco),
                       ZELVA_MEMBER(b_Banco),
                       ZELVA_MEMBER(edtAgencia),
                       ZELVA_MEMBER(edtDigitoAgencia),
                       ZELVA_MEMBER(edtConta),
                       ZELVA_MEMBER(edtDigitoConta),
                       ZELVA_MEMBER(rgTipoConta),
                       ZELVA_MEMBER(edtLayoutOrdemCompra),
                       ZELVA_MEMBER(b_LayoutOrdemCompra),
                       ZELVA_MEMBER(edtTipoFornecedor),
                       ZELVA_MEMBER(b_TipoFornecedor),
                       ZELVA_MEMBER(rgFormaEnvioCotacao),
                       ZELVA_MEMBER(rgTipoFornecedor),
                       ZELVA_MEMBER(rgSituacao),
                       ZELVA_MEMBER(cbPrazoFixo),
                       ZELVA_MEMBER(pnlPessoaFisica),
                       ZELVA_MEMBER(edtOrgaoEmissor),
                       ZELVA_MEMBER(edtInss),
                       ZELVA_MEMBER(gbSefip),
                       ZELVA_MEMBER(edtCbo),
                       ZELVA_MEMBER(edtSif),
                       ZELVA_MEMBER(cbOrgaoSanitario),
                       ZELVA_MEMBER(cbFormaRecepcao),
                       ZELVA_MEMBER(edtModeloArquivo),
                       ZELVA_MEMBER(b_ModeloArquivo),
                       ZELVA_MEMBER(edtModeloEtiqueta),
                       ZELVA_MEMBER(b_ModeloEtiqueta),
                       ZELVA_MEMBER(rgFormaCalculoDifal),
                       ZELVA_MEMBER(cbRetencaoIva),
                       ZELVA_MEMBER(cbLiminar),
                       ZELVA_MEMBER(cbPrevidencia),
                       ZELVA_MEMBER(cbNatureza),
                       ZELVA_MEMBER(edtPrecoJusto),
                       ZELVA_MEMBER(edtQualidade),
                       ZELVA_MEMBER(edtPontualidade),
                       ZELVA_MEMBER(edtAtendimento),
                       ZELVA_MEMBER(dbgHistoricoBloqueio),
                       ZELVA_MEMBER(dbgContasBancarias),
                       ZELVA_MEMBER(b_AdicionaConta),
                       ZELVA_MEMBER(b_ModificaConta),
                       ZELVA_MEMBER(b_ExcluiConta),
                       ZELVA_MEMBER(Q_FornecedorNewRecord),
                       ZELVA_MEMBER(Q_FornecedorAfterOpen),
                       ZELVA_MEMBER(Q_FornecedorBeforePost),
                       ZELVA_MEMBER(Q_ContaBancariaAfterInsert),
                       ZELVA_MEMBER(Q_ContaBancariaBeforePost),
                       ZELVA_MEMBER(edtChavePixExit),
                       ZELVA_MEMBER(edtBancoExit),
                       ZELVA_MEMBER(edtLayoutOrdemCompraExit),
                       ZELVA_MEMBER(edtTipoFornecedorExit),
                       ZELVA_MEMBER(edtModeloArquivoExit),
                       ZELVA_MEMBER(edtModeloEtiquetaExit),
                       ZELVA_MEMBER(cbFormaRecepcaoExit),
                       ZELVA_MEMBER(b_BancoClick),
                       ZELVA_MEMBER(b_LayoutOrdemCompraClick),
                       ZELVA_MEMBER(b_TipoFornecedorClick),
                       ZELVA_MEMBER(b_ModeloArquivoClick),
                       ZELVA_MEMBER(b_ModeloEtiquetaClick),
                       ZELVA_MEMBER(b_AdicionaContaClick),
                       ZELVA_MEMBER(b_ModificaContaClick),
                       ZELVA_MEMBER(b_ExcluiContaClick),
                       ZELVA_MEMBER(dbgContasBancariasDblClick),
                       ZELVA_MEMBER(Q_ParametroFornecedor),
                       ZELVA_MEMBER(UPD_ParametroFornecedor),
                       ZELVA_MEMBER(DS_ParametroFornecedor),
                       ZELVA_MEMBER(Q_ContaCategoria),
                       ZELVA_MEMBER(DS_ContaCategoria),
                       ZELVA_MEMBER(tsContabilidade),
                       ZELVA_MEMBER(edtContaContabil),
                       ZELVA_MEMBER(b_ContaContabil),
                       ZELVA_MEMBER(edtHistorico),
                       ZELVA_MEMBER(b_Historico),
                       ZELVA_MEMBER(Pnl_ContaAnaliticaAutomatica),
                       ZELVA_MEMBER(Edt_ContaSintetica),
                       ZELVA_MEMBER(SpB_ContaSintetica),
                       ZELVA_MEMBER(Lbl_ContaAnalitica),
                       ZELVA_MEMBER(SpB_ConfirmaContaAnalitica),
                       ZELVA_MEMBER(gbPorEmpresa),
                       ZELVA_MEMBER(dbgContaEmpresa),
                       ZELVA_MEMBER(b_AdicionaContaEmpresa),
                       ZELVA_MEMBER(b_ExcluiContaEmpresa),
                       ZELVA_MEMBER(gbPorCategoria),
                       ZELVA_MEMBER(dbgContaCategoria),
                       ZELVA_MEMBER(b_AdicionaContaCategoria),
                       ZELVA_MEMBER(b_ModificaContaCategoria),
                       ZELVA_MEMBER(b_ExcluiContaCategoria),
                       ZELVA_MEMBER(edtContaContabilExit),
                       ZELVA_MEMBER(b_ContaContabilClick),
                       ZELVA_MEMBER(edtHistoricoExit),
                       ZELVA_MEMBER(b_HistoricoClick),
                       ZELVA_MEMBER(Edt_ContaSinteticaExit),
                       ZELVA_MEMBER(SpB_ContaSinteticaClick),
                       ZELVA_MEMBER(SpB_ConfirmaContaAnaliticaClick),
                       ZELVA_MEMBER(b_AdicionaContaEmpresaClick),
                       ZELVA_MEMBER(b_ExcluiContaEmpresaClick),
                       ZELVA_MEMBER(Q_ParametroFornecedorBeforeInsert),
                       ZELVA_MEMBER(Q_ParametroFornecedorAfterInsert),
                       ZELVA_MEMBER(Q_ParametroFornecedorBeforePost),
                       ZELVA_MEMBER(b_AdicionaContaCategoriaClick),
                       ZELVA_MEMBER(b_ModificaContaCategoriaClick),
                       ZELVA_MEMBER(b_ExcluiContaCategoriaClick),
                       ZELVA_MEMBER(Q_Ocorrencia),
                       ZELVA_MEMBER(UPD_Ocorrencia),
                       ZELVA_MEMBER(DS_Ocorrencia),
                       ZELVA_MEMBER(Q_Armazem),
                       ZELVA_MEMBER(UPD_Armazem),
                       ZELVA_MEMBER(DS_Armazem),
                       ZELVA_MEMBER(Q_Notificacao),
                       ZELVA_MEMBER(DS_Notificacao),
                       ZELVA_MEMBER(tsOcorrencia),
                       ZELVA_MEMBER(dbgOcorrencia),
                       ZELVA_MEMBER(b_AdicionaOcorrencia),
                       ZELVA_MEMBER(b_ModificaOcorrencia),
                       ZELVA_MEMBER(b_ExcluiOcorrencia),
                       ZELVA_MEMBER(tsArmazem),
                       ZELVA_MEMBER(dbgArmazem),
                       ZELVA_MEMBER(b_AdicionaArmazem),
                       ZELVA_MEMBER(b_ModificaArmazem),
                       ZELVA_MEMBER(b_ExcluiArmazem),
                       ZELVA_MEMBER(tsNotificacoes),
                       ZELVA_MEMBER(dbgNotificacao),
                       ZELVA_MEMBER(b_ReincluiNotificacao),
                       ZELVA_MEMBER(b_MensagemErro),
                       ZELVA_MEMBER(Q_OcorrenciaAfterInsert),
                       ZELVA_MEMBER(Q_ArmazemAfterInsert),
                       ZELVA_MEMBER(Q_NotificacaoAfterScroll),
                       ZELVA_MEMBER(b_AdicionaOcorrenciaClick),
                       ZELVA_MEMBER(b_ModificaOcorrenciaClick),
                       ZELVA_MEMBER(b_ExcluiOcorrenciaClick),
                       ZELVA_MEMBER(b_AdicionaArmazemClick),
                       ZELVA_MEMBER(b_ModificaArmazemClick),
                       ZELVA_MEMBER(b_ExcluiArmazemClick),
                       ZELVA_MEMBER(b_ReincluiNotificacaoClick),
                       ZELVA_MEMBER(b_MensagemErroClick)});
    // The cast relies on the form's layout being a QVBoxLayout, because setStretchFactor with a
    // widget belongs to box layouts. The high factor gives the tabs nearly all the spare height
    // when the form grows.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(PageControl1, 100);
    // The inactive accounts stand apart from the active ones: in italics,
    // light text on dark grey.
    TQueryModel& contas = *dbgContasBancarias->Model();
    // The three callbacks run for each painted row and get the row number from the model, so
    // ContaInativa must answer for any row without moving the query.
    contas.RowItalic = [](TQuery& q, int row) { return ContaInativa(q, row); };
    // An active account returns a default QColor, which is invalid in Qt's sense and so names no
    // colour of its own for the row.
    contas.RowTextColor = [](TQuery& q, int row) { return ContaInativa(q, row) ? QColor(0xF0, 0xF0, 0xF0) : QColor(); };
    contas.RowBackColor = [](TQuery& q, int row) { return ContaInativa(q, row) ? QColor(0x80, 0x80, 0x80) : QColor(); };
    // This button is made by hand and not by the declaration. Its caption and hint are starting
    // values: leUltimoBloqueio replaces the caption further down, once the supplier's last block
    // entry is known, so the button must exist before that call.
    B_Bloqueio = criaBotao(ToolBar1, "B_Bloqueio", QStringLiteral("&Bloquear Compra"),
                           QStringLiteral("Bloqueia as compras do fornecedor"), QSize(110, 26), B_Sair);
    // The lambda drops the checked flag that clicked carries, since the handler takes no argument.
    ConnectHandler(B_Bloqueio, &QToolButton::clicked, this, [this] { B_BloqueioClick(); });
    // With key preview the form sees a key before the focused control does. FormKeyPress needs
    // this to filter what is typed into the Pix key.
    SetKeyPreview(true);
    // Every tab's caption is read whole, none behind the scroll arrows: the
    // form is as wide as its eleven tabs.
    PageControl1->setUsesScrollButtons(false);
    // Without elision the tab bar's size hint is the full width of the captions, which is what the
    // width computed next relies on.
    PageControl1->tabBar()->setElideMode(Qt::ElideNone);
    // The 24 is added to the bar's hint for the space around it, and 820 is the least width. A bar
    // of 900 gives a form 924 wide; one of 700 would give 724, so the form takes 820. The hint is
    // taken here with every tab still showing, before FormShow hides some of them.
    setDesignSize(QSize(std::max(820, PageControl1->tabBar()->sizeHint().width() + 24), 560));

    // Each combo box writes the key field of its list into the record and shows the list field.
    // For the sanitary body both are CODIGO, so the user sees exactly what is stored.
    cbOrgaoSanitario->SetListSource(&DS_OrgaoSanitario);
    cbOrgaoSanitario->SetKeyField(QStringLiteral("CODIGO"));
    cbOrgaoSanitario->SetListField(QStringLiteral("CODIGO"));
    // Here the two differ: the record gets a code such as '2' while the user reads 'Recepcionar
    // com Etiqueta Própria e completar dados'. The first line of the list has a null code, which
    // is how "Sem Regra Definida" is stored.
    cbFormaRecepcao->SetListSource(&DS_FormaRecepcao);
    cbFormaRecepcao->SetKeyField(QStringLiteral("CODIGO"));
    cbFormaRecepcao->SetListField(QStringLiteral("DESCRICAO"));
    cbNatureza->SetListSource(&DS_NaturezaEstabelecimento);
    cbNatureza->SetKeyField(QStringLiteral("CODIGO"));
    cbNatureza->SetListField(QStringLiteral("DESCRICAO"));
    // The declaration covers events of the controls as a whole; the clicks on single radio
    // buttons, the tab change and the search boxes are connected by these two calls.
    ligaCliques();
    ligaPesquisas();
    // Several materials go at once.
    dbgMaterial->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets Ctrl and Shift mark several rows. b_ExcluiMaterialClick reads them
    // through selectedRows, which reports a row only when all of it is selected, hence the
    // selection by rows set above.
    dbgMaterial->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // Tells the base class which query and data source hold this role's record, ahead of the first
    // open.
    defineRegistro(Q_Fornecedor, DS_Fornecedor);
    PageControl1->setCurrentWidget(tsInformacoes);
    // Read before Q_Fornecedor is opened, because Q_FornecedorAfterOpen puts this mask on the CNPJ
    // box. Read later, the box would be given an empty mask on the first open.
    MASK_CNPJ = PegaConfiguracao(QStringLiteral("MASCARA_CNPJ")).toString();
    // The key is bound with the query closed, so that the Open below runs with this entity's key.
    if (Q_Fornecedor.Active())
        Q_Fornecedor.Close();
    // The supplier row is found by the entity's key and not by the supplier's code. An entity that
    // has no supplier record yet gives an empty result, which CodigoFornecedor reports as 0.
    Q_Fornecedor.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    Q_Fornecedor.Open();
    // From here to the notifications the lists depend on the supplier's code or the entity's key,
    // so they follow the open of the record.
    leUltimoBloqueio();
    ReabreQuery(Q_HistoricoBloqueio, {{QStringLiteral("CODIGO_FORNECEDOR"), CodigoFornecedor()}});
    AbreContasBancarias();
    // Opens the groups and, through the scroll handler it calls, also the materials of the first
    // group.
    AbreFamiliasGrupos();
    ligaContabilidade();
    AbreContabilidade();
    AbreOcorrenciasArmazens();
    // FormShow decides from this query whether the notifications tab is shown at all, so it has to
    // be open before the form appears.
    AbreNotificacoes();
    // Only the selection box is ticked.
    for (int i = 1; i < dbgNotificacao->ColumnCount(); ++i)
        dbgNotificacao->Column(i).ReadOnly = true;
    // These two lists do not depend on the supplier, so they are opened once. The third fixed
    // list, Q_NaturezaEstabelecimento, is opened by FormShow instead.
    Q_OrgaoSanitario.Open();
    Q_FormaRecepcao.Open();
    // One dialog serves every add, change and delete of a bank account for as long as this form
    // lives. It is kept as a member because Q_ContaBancariaBeforePost also needs it, to focus the
    // field that failed a check.
    F_ContasBancarias = std::make_unique<TF_Entidade2_Fornecedor_ContasBancarias>(*this, this);
}

// Undoes the two things the constructor set up outside the builder: the accounts' dialog and the
// global pointer.
TF_Entidade2_Fornecedor::~TF_Entidade2_Fornecedor()
{
    // The dialog was built with a reference to this form and is also its Qt child. Destroying it
    // here, ahead of the members, means the queries it works on still exist, and a destroyed child
    // leaves its parent's list, so Qt does not delete it a second time.
    F_ContasBancarias.reset();
    // The global is cleared only when it still points here. A form opened after this one has put
    // its own address there and keeps it.
    if (F_Entidade2_Fornecedor == this)
        F_Entidade2_Fornecedor = nullptr;
}

// Connects each button of the radio groups whose choice changes other controls. The signal is
// clicked, which Qt emits for the user's click and not for setChecked. That lets a record be
// loaded, and lets AplicaRegraPagamento untick a button, without running handlers that clear
// fields.
void TF_Entidade2_Fornecedor::ligaCliques()
{
    // Takes a pointer to a member function without arguments, so one helper serves three groups. A
    // new rule for a group needs a method of that shape.
    const auto liga = [this](TDBRadioGroup* grupo, void (TF_Entidade2_Fornecedor::*acao)()) {
        // The buttons are counted when the connection is made. Items added to a group later would
        // have no handler, so this runs after the builder has filled the groups.
        for (int i = 0; i < grupo->Items().size(); ++i)
            ConnectHandler(grupo->Button(i), &QAbstractButton::clicked, this, [this, acao] { (this->*acao)(); });
    };
    liga(rgFormaLancamento, &TF_Entidade2_Fornecedor::rgFormaLancamentoClick);
    liga(rgTipoChave, &TF_Entidade2_Fornecedor::rgTipoChaveClick);
    // Changing between material and raw material does not clear anything, so the enabling rule
    // itself serves as the handler.
    liga(rgTipoFornecedor, &TF_Entidade2_Fornecedor::AplicaRegraSanitaria);
    // The index that currentChanged carries is dropped; the handler asks for the current page
    // itself, which stays right when tabs are hidden or moved.
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

namespace {

// The fields the supply tab's search boxes search, in the drop-downs' order;
// a code is matched whole, a description by its start.
struct CampoBusca {
    // The column of the list's query that is searched, passed to Locate by name.
    const char* campo;
    // True for a numeric code: the text is then turned into a number, and the search box is
    // limited to digits.
    bool codigo;
};
// The position in this array is the index in the drop-down, so the order must follow the items of
// cbCampoFamilia: "Código Grupo" is item 2 and gives CODIGO_GRUPO. An item added in the
// declaration without an entry here would search nothing, as campoEscolhido returns null past the
// end.
constexpr CampoBusca kCamposFamilia[] = {
    {"CODIGO_FAMILIA", true}, {"DESCRICAO_FAMILIA", false}, {"CODIGO_GRUPO", true}, {"DESCRICAO_GRUPO", false}};
// Follows the two items of cbCampoMaterial in the same way. NOME_MATERIAL is the company's name
// for the material, not the supplier's description of it.
constexpr CampoBusca kCamposMaterial[] = {{"CODIGO_MATERIAL", true}, {"NOME_MATERIAL", false}};

// Returns the searched field that the drop-down stands at. The array is taken by reference so that
// its length N is part of the type and the bound check below cannot disagree with the array passed
// in.
template <std::size_t N>
const CampoBusca* campoEscolhido(const QComboBox* escolha, const CampoBusca (&campos)[N])
{
    // currentIndex is -1 when nothing is chosen. That is tested before the conversion to an
    // unsigned size, where -1 would turn into a huge number.
    const int i = escolha->currentIndex();
    return i >= 0 && std::size_t(i) < N ? &campos[i] : nullptr;
}

// The first row whose chosen field matches; where there is none the list
// stays where it is.
void pesquisa(TQuery& lista, const CampoBusca* campo, const QString& texto)
{
    // Called for each change of the text, including the change to an empty box, which must not
    // move the list. A closed or empty query has no row to look for either.
    if (!campo || texto.isEmpty() || !lista.Active() || lista.IsEmpty())
        return;
    // The code is compared as a number and in full: typing 12 finds code 12 and not 120. Since the
    // search runs at each key, typing 120 passes over the rows for 1 and 12 on the way, where they
    // exist. A description is matched without regard to case and by its beginning, so "par" stops
    // at the first name starting with PAR.
    if (campo->codigo)
        (void)lista.Locate(QString::fromLatin1(campo->campo), {texto.toDouble()});
    else
        (void)lista.Locate(QString::fromLatin1(campo->campo), {texto},
                           int(LocateOption::CaseInsensitive) | int(LocateOption::PartialKey));
}

// A code box takes digits only.
void aceitaDigitos(QLineEdit* caixa, bool soDigitos)
{
    // The pattern also accepts an empty text, so the box can be cleared. The validator is a child
    // of the box, which deletes it in the end; a null pointer lifts the restriction for
    // descriptions.
    caixa->setValidator(soDigitos ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), caixa)
                                  : nullptr);
}

}  // namespace

// Connects the two search boxes and their drop-downs. Each box searches as its text changes, and
// each drop-down sets what its box accepts.
void TF_Entidade2_Fornecedor::ligaPesquisas()
{
    // textChanged is used, which also fires when the text is set by code, so a box filled by the
    // program searches just as a typed one does.
    ConnectHandler(edtPesquisaFamilia, &QLineEdit::textChanged, this, [this] { edtPesquisaFamiliaChange(); });
    ConnectHandler(edtPesquisaMaterial, &QLineEdit::textChanged, this, [this] { edtPesquisaMaterialChange(); });
    // Changing the field sets just the digits rule; the list does not move until the text changes
    // again. With no field chosen the pointer is null and the box accepts any text.
    ConnectHandler(cbCampoFamilia, &QComboBox::currentIndexChanged, this, [this] {
        const CampoBusca* c = campoEscolhido(cbCampoFamilia, kCamposFamilia);
        aceitaDigitos(edtPesquisaFamilia, c && c->codigo);
    });
    ConnectHandler(cbCampoMaterial, &QComboBox::currentIndexChanged, this, [this] {
        const CampoBusca* c = campoEscolhido(cbCampoMaterial, kCamposMaterial);
        aceitaDigitos(edtPesquisaMaterial, c && c->codigo);
    });
}

// A hit moves the group list, and its AfterScroll handler then loads the materials of the group
// found. Typing here can therefore run a query on the materials for each key pressed.
void TF_Entidade2_Fornecedor::edtPesquisaFamiliaChange()
{
    pesquisa(Q_FornecedorGrupo, campoEscolhido(cbCampoFamilia, kCamposFamilia), edtPesquisaFamilia->text());
}

// Searches within the materials already loaded for the current group; a material that belongs to
// another group of the supplier is not found from here.
void TF_Entidade2_Fornecedor::edtPesquisaMaterialChange()
{
    pesquisa(Q_FornecedorMaterial, campoEscolhido(cbCampoMaterial, kCamposMaterial), edtPesquisaMaterial->text());
}

// The field's value as it stands in the record, including an edit not yet saved. The rules of this
// form read through here rather than from the controls, so a rule called from an event handler
// works with what has reached the record by then.
QString TF_Entidade2_Fornecedor::texto(const char* campo)
{
    return Q_Fornecedor.FieldByName(QString::fromLatin1(campo)).AsString();
}

// The supplier's code, or 0 when the query is closed or has no row. The 0 lets callers bind it
// without a test of their own.
double TF_Entidade2_Fornecedor::CodigoFornecedor()
{
    return Q_Fornecedor.Active() && !Q_Fornecedor.IsEmpty()
               ? Q_Fornecedor.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat()
               : 0;
}

// Reads the type of the supplier's latest block entry and captions the block button from it. The
// latest entry is the one with the highest sequence number, not the latest date, so two entries
// made within the same second still have a definite order.
void TF_Entidade2_Fornecedor::leUltimoBloqueio()
{
    const QVariant tipo = PegaValorConsulta(
        QStringLiteral(
            "SELECT /*PRG#4371*/ TIPO FROM ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR\n"
            " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
            "   AND SEQUENCIAL_HISTORICO_BLOQUEIO = (SELECT MAX(SEQUENCIAL_HISTORICO_BLOQUEIO)\n"
            "         FROM ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)"),
        {{QStringLiteral("CODIGO_FORNECEDOR"), CodigoFornecedor()}});
    // A supplier that was never blocked has no entry; the value is then null and the caption is
    // asked for with an empty type.
    B_Bloqueio->setText(LegendaBloqueio(tipo.toString()));
}

// show, close and tabs

void TF_Entidade2_Fornecedor::FormShow()
{
    // Closed and opened again at each showing, so the combo box has its list whenever the form
    // appears.
    Q_NaturezaEstabelecimento.Close();
    Q_NaturezaEstabelecimento.Open();
    // Taken from the entity and not from the supplier record: 'F' marks a natural person, whose
    // identity card and INSS number have a panel of their own. Other entities do not see that
    // panel.
    const bool pessoaFisica = Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == u"F";
    pnlPessoaFisica->setVisible(pessoaFisica);
    // The SEFIP box needs two things at once: payroll in use here, and a supplier record of type
    // 'F'. With payroll off it stays hidden even for a natural person. This test reads the
    // supplier's own TIPO_PESSOA, unlike the panel above, which goes by the entity.
    gbSefip->setVisible(PegaConfiguracao(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO")).toInt() == 1
                        && texto("TIPO_PESSOA") == u"F");
    AplicaRegraAtividade();
    // The storage sites concern agricultural companies, so the tab depends on the current
    // company's line of business. The value is compared in capitals, which makes its case in the
    // database irrelevant. The tab is found by its page, as a fixed number would break when a tab
    // is inserted before it.
    PageControl1->setTabVisible(PageControl1->indexOf(tsArmazem),
                                PegaRamoAtividadeEmpresa(PegaEmpresa()).toUpper() == u"AGRI");
    // The tab appears only when the supplier has at least one notification. The query was opened
    // by the constructor, so this is decided by what was read then or on a later reload.
    PageControl1->setTabVisible(PageControl1->indexOf(tsNotificacoes), !Q_Notificacao.IsEmpty());
    // Both searches start at the first item, which is a code field in either drop-down.
    cbCampoFamilia->setCurrentIndex(0);
    cbCampoMaterial->setCurrentIndex(0);
    // A read-only form stays so: the rules below would free controls of a
    // record nobody may change.
    if (!Editavel())
        return;
    // These rules otherwise run on clicks or scrolling. Running them once here gives the controls
    // the state that suits the record as it was read, before the user has touched anything.
    AplicaRegraSanitaria();
    AplicaRegraPagamento();
    AplicaEstadoFornecimento();
}

// The base class decides first whether the form may close. The lists are closed only after that,
// because a refused close leaves the form in use and its grids need their data.
void TF_Entidade2_Fornecedor::FormClose(TCloseAction& Action)
{
    TF_Entidade2_Papel::FormClose(Action);
    // caNone means the form stays open.
    if (Action == caNone)
        return;
    // Closes the lists that hang on the supplier. Q_Fornecedor is not among them: it is the record
    // handed to the base class by defineRegistro. A query added for a new tab belongs in this
    // group.
    Q_HistoricoBloqueio.Close();
    Q_ContaBancaria.Close();
    Q_FornecedorMaterial.Close();
    Q_FornecedorGrupo.Close();
    Q_ParametroFornecedor.Close();
    Q_ContaCategoria.Close();
    Q_Ocorrencia.Close();
    Q_Armazem.Close();
    Q_Notificacao.Close();
}

// Runs when another tab becomes current. Tabs whose data may have changed in the meantime are read
// again, and the accounting tab is set up for the current company. The closing step applies
// whichever tab was chosen.
void TF_Entidade2_Fornecedor::PageControl1Change()
{
    // Read again at each visit, so accounts changed elsewhere since the form opened are shown.
    if (PageControl1->currentWidget() == tsDadosFinanceiros)
        AbreContasBancarias();
    // The user can type a family code at once; the text goes to edtPesquisaFamiliaChange.
    if (PageControl1->currentWidget() == tsFornecimento)
        edtPesquisaFamilia->setFocus();
    if (PageControl1->currentWidget() == tsNotificacoes)
        AbreNotificacoes();
    // Whether analytic accounts are created automatically depends on the company in use, so it is
    // asked at each visit and not once when the form is built. The preparation is skipped when the
    // panel is hidden.
    if (PageControl1->currentWidget() == tsContabilidade) {
        const bool analitica = UtilizaContaAnaliticaAutomatica(kContabilidadeFornecedor, PegaEmpresa());
        Pnl_ContaAnaliticaAutomatica->setVisible(analitica);
        if (analitica)
            PreparaContaAnaliticaAutomatica();
    }
    // Outside the branches on purpose of order: whatever tab the user goes to, the two layout
    // models are brought into line with the reception form first. It does nothing unless the
    // record is being edited.
    AplicaRegraModelos();
}

// The accounts belong to the entity and not to the supplier code, so they are keyed by
// ID_ENTIDADE. The query puts active accounts first and, within each group, the newest first.
// Besides the tab change, comContaBancaria calls this after the dialog closes.
void TF_Entidade2_Fornecedor::AbreContasBancarias()
{
    ReabreQuery(Q_ContaBancaria, {{QStringLiteral("ID_ENTIDADE"), idEntidade()}});
}

// the rules of the controls

void TF_Entidade2_Fornecedor::AplicaRegraSanitaria()
{
    // 'P' is the "Matéria-Prima" choice of the type group. The SIF number and the sanitary body
    // can be filled in for such a supplier only. The method changes the controls alone: values
    // already in the record stay there when the type changes, and the checks before the save deal
    // with them.
    const bool materiaPrima = texto("TIPO_FORNECEDOR") == u"P";
    LiberaControle(edtSif, materiaPrima);
    LiberaControle(cbOrgaoSanitario, materiaPrima);
}

// Puts into effect what RegraPagamento decides from the form of payment and the kind of Pix key.
// The decision is kept apart from the controls, so this method holds no payment rule itself. It
// reads the record, and so has to run after a handler has changed or cleared a field.
void TF_Entidade2_Fornecedor::AplicaRegraPagamento()
{
    const ControlesPagamento c = RegraPagamento(texto("FORMA_LANCAMENTO") == u"P", texto("TIPO_CHAVE"), true);
    // The bank, branch and account boxes are freed or blocked together. The initializer list names
    // its element type because the pointers are of different widget classes and a common one
    // cannot be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{edtBanco, edtAgencia, edtDigitoAgencia, edtConta, edtDigitoConta})
        LiberaControle(w, c.banco);
    // The search button next to the bank has to follow the box; otherwise b_BancoClick could still
    // write a bank into a record whose bank box is blocked.
    b_Banco->setEnabled(c.banco);
    rgTipoChave->setEnabled(c.tipoChave);
    LiberaControle(edtChavePix, c.chave);
    // ItemIndex is negative when no button is ticked, and then there is nothing to untick. Qt
    // refuses to untick the checked button of an exclusive group, so exclusivity is lifted for
    // that button while it is cleared.
    if (c.desmarcaTipoChave && rgTipoChave->ItemIndex() >= 0) {
        // Only the buttons: the field is cleared by a click of the user.
        rgTipoChave->Button(rgTipoChave->ItemIndex())->setAutoExclusive(false);
        // setChecked does not emit clicked, so rgTipoChaveClick does not run here and the Pix key
        // in the record is left as it is.
        rgTipoChave->Button(rgTipoChave->ItemIndex())->setChecked(false);
        // Exclusivity is given back to the whole group by walking all its buttons. ItemIndex
        // cannot be used for this any more, since with the tick gone it no longer names the button
        // that was changed.
        for (int i = 0; i < rgTipoChave->Items().size(); ++i)
            rgTipoChave->Button(i)->setAutoExclusive(true);
    }
}

// Leaving Pix makes the kind of key meaningless, so it is cleared from the record. This comes
// before the rule because the rule reads TIPO_CHAVE from the record and would otherwise decide on
// the old kind. The handler counts on the radio group having written the new form to the field
// before the click arrives.
void TF_Entidade2_Fornecedor::rgFormaLancamentoClick()
{
    // The empty test avoids writing to the record when there is no kind of key to clear, and
    // emEdicao keeps a record that is merely being viewed from being written.
    if (emEdicao() && texto("FORMA_LANCAMENTO") != u"P" && !texto("TIPO_CHAVE").isEmpty())
        Q_Fornecedor.FieldByName(QStringLiteral("TIPO_CHAVE")).Clear();
    AplicaRegraPagamento();
}

// A new kind of key makes the old key useless, since a telephone number is no e-mail address. The
// key is emptied in the box and in the record, the box gets the length limit of the new kind, and
// the payment rule is applied last, on the record as it then stands.
void TF_Entidade2_Fornecedor::rgTipoChaveClick()
{
    const TipoChavePix tipo = TipoChavePixDoValor(texto("TIPO_CHAVE"));
    // Choosing "Dados Bancários" means paying by bank data with no key, so that kind has no key
    // length and the box keeps the limit it had.
    if (tipo != TipoChavePix::DadosBancarios)
        edtChavePix->setMaxLength(TamanhoMaximoChavePix(tipo));
    // The box is emptied apart from the field, because the field is cleared only while the record
    // is being edited.
    edtChavePix->clear();
    if (emEdicao())
        Q_Fornecedor.FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
    AplicaRegraPagamento();
}

// Filters the keys typed into the Pix key box according to the kind of key; keys for other
// controls go to the base class as they come.
void TF_Entidade2_Fornecedor::FormKeyPress(QObject* Sender, QChar& Key)
{
    if (Sender == edtChavePix && !DigitaNaChavePix(*edtChavePix, TipoChavePixDoValor(texto("TIPO_CHAVE")), Key)) {
        // A false result from DigitaNaChavePix means the character must not go further. An empty
        // QChar cancels the key, and the return keeps the base class from handling it as well.
        Key = QChar();
        return;
    }
    TF_Entidade2_Papel::FormKeyPress(Sender, Key);
}

// Tests the Pix key in the record against its kind and stops with a message when it does not fit.
// It serves both the exit of the box and the start of a save, so a key is tested even when the
// save is started without leaving the box.
void TF_Entidade2_Fornecedor::verificaChavePix()
{
    // The optional holds the text of the refusal and is empty when the key is accepted. The local
    // name hides the function recusa inside this block, so the message and the Abort are written
    // out here.
    if (const auto recusa = RecusaChavePixNaSaida(texto("TIPO_CHAVE"), texto("CHAVE_PIX"))) {
        MessageDlg(*recusa, mtError, {mbOK});
        Abort();
    }
}

void TF_Entidade2_Fornecedor::edtChavePixExit(QObject*) { verificaChavePix(); }

// Drops the layout models that the chosen reception form does not use, so that the record never
// keeps a model its form has no need of. It runs when the form's combo box is left and when the
// tab changes.
void TF_Entidade2_Fornecedor::AplicaRegraModelos()
{
    if (!emEdicao())
        return;
    // One answer for each model: the file layout and the label layout are cleared independently,
    // as a reception form may use one of them, both or none.
    const ModelosRecepcao m = ModelosAposForma(texto("FORMA_RECEPCAO_PROD_MAT"));
    // A model already empty is not cleared again, so nothing is written to the record when there
    // is nothing to change. The description goes along with the key; otherwise the form would show
    // the name of a layout that is no longer chosen.
    if (m.limpaArquivo && !Q_Fornecedor.FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).IsNull()) {
        Q_Fornecedor.FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).Clear();
        Q_Fornecedor.FieldByName(QStringLiteral("DESCRICAO_MODELO_ARQUIVO")).Clear();
    }
    if (m.limpaEtiqueta && !Q_Fornecedor.FieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS")).IsNull()) {
        Q_Fornecedor.FieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS")).Clear();
        Q_Fornecedor.FieldByName(QStringLiteral("DESCRICAO_MODELO_ETIQUETA")).Clear();
    }
}

// The text of the reception form is computed by the record's SELECT and is therefore out of date
// as soon as the user picks another code. It is worked out again here for display; neither the
// INSERT nor the UPDATE of the record writes it.
void TF_Entidade2_Fornecedor::cbFormaRecepcaoExit(QObject*)
{
    if (emEdicao())
        Q_Fornecedor.FieldByName(QStringLiteral("DESC_FORMA_RECEPCAO_PROD_MAT"))
            .SetAsString(DescricaoFormaRecepcao(texto("FORMA_RECEPCAO_PROD_MAT")));
    // Follows the new form at once, without waiting for the change of tab that would also apply
    // it.
    AplicaRegraModelos();
}

// look-ups

void TF_Entidade2_Fornecedor::edtBancoExit(QObject*)
{
    // Without an edit the description shown is the one that was read with the record, and fields
    // of a record in browse state must not be written.
    if (!emEdicao())
        return;
    TField& descricao = Q_Fornecedor.FieldByName(QStringLiteral("DESCRICAO_BANCO"));
    // An emptied code must also empty the bank's name; looking it up would search for a bank with
    // no code.
    if (texto("CODIGO_BANCO").isEmpty()) {
        descricao.Clear();
        return;
    }
    // Fetches the name of the bank with this code. The name comes from a join and is for display
    // alone, which is why it has to be renewed by hand. The code is not refused on this occasion,
    // whatever the look-up finds.
    descricao.SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME"),
                                      QStringLiteral("CODIGO_BANCO"), QString(), texto("CODIGO_BANCO")));
}

// Renews the layout's description, another column the record gets through a join, when its code
// box is left. b_LayoutOrdemCompraClick runs the same step after a search.
void TF_Entidade2_Fornecedor::edtLayoutOrdemCompraExit(QObject*)
{
    if (!emEdicao() || texto("ID_LAYOUT_ORDEM_COMPRA").isEmpty())
        return;
    Q_Fornecedor.FieldByName(QStringLiteral("LAYOUT_ORDEM_COMPRA"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_MAT.LAYOUT_ORDEM_COMPRA"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("ID_LAYOUT_ORDEM_COMPRA"), QString(), texto("ID_LAYOUT_ORDEM_COMPRA")));
}

// The user works with CODIGO_TIPO_FORNECEDOR while the table keeps ID_TIPO_FORNECEDOR. This step
// only renews the description; the key is found, and an unknown code refused, in
// Q_FornecedorBeforePost.
void TF_Entidade2_Fornecedor::edtTipoFornecedorExit(QObject*)
{
    if (!emEdicao() || texto("CODIGO_TIPO_FORNECEDOR").isEmpty())
        return;
    Q_Fornecedor.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_MAT.TIPO_FORNECEDOR"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_TIPO_FORNECEDOR"), QString(), texto("CODIGO_TIPO_FORNECEDOR")));
}

// Checks the layout model typed into one of the two boxes and shows its description: the file
// model when arquivo is true, the label model otherwise. A model that does not exist or is
// inactive is refused, and so is a file model that is not meant for reception. A refused model is
// taken out of the record before Abort, so it cannot be saved by leaving it there.
void TF_Entidade2_Fornecedor::verificaModelo(bool arquivo)
{
    if (!emEdicao())
        return;
    // The two models differ in key, description, table and box, and the rest of the method works
    // on these names. Keeping the pairs together is what allows a single check for both.
    const char* chave = arquivo ? "ID_LAYOUT_ARQUIVO_EXP_REC" : "ID_LAYOUT_ETIQUETA_TERCEIROS";
    const char* descricao = arquivo ? "DESCRICAO_MODELO_ARQUIVO" : "DESCRICAO_MODELO_ETIQUETA";
    const QString tabela = arquivo ? QStringLiteral("ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC")
                                   : QStringLiteral("ZELVA_VEN.LAYOUT_ETIQUETA_TERCEIROS");
    TDBEdit* edit = arquivo ? edtModeloArquivo : edtModeloEtiqueta;
    TField& campoChave = Q_Fornecedor.FieldByName(QString::fromLatin1(chave));
    TField& campoDescricao = Q_Fornecedor.FieldByName(QString::fromLatin1(descricao));
    // No model is a permitted choice at this point; the reception rule of Q_FornecedorBeforePost
    // decides whether one is required. The old description has to go with the key.
    if (campoChave.AsString().isEmpty()) {
        campoDescricao.Clear();
        return;
    }
    // Only file layouts have the RECEPCAO column, so it is not asked of the label table, where
    // naming it would make the query fail.
    const QString colunas = arquivo ? QStringLiteral("DESCRICAO, ATIVO, RECEPCAO") : QStringLiteral("DESCRICAO, ATIVO");
    const std::optional<TParamList> modelo =
        PegaValoresRegistro(tabela, colunas, QString::fromLatin1(chave), QString(), campoChave.AsInteger());
    // Key and description are cleared together. The three refusals call this before Abort, because
    // nothing after Abort runs.
    const auto limpa = [&] {
        campoChave.Clear();
        campoDescricao.Clear();
    };
    // A model without a description is treated like one that does not exist. The optional is
    // tested first, since reading the description needs a row.
    if (!modelo || modelo->ParamByName(QStringLiteral("DESCRICAO")).AsString.isEmpty()) {
        // The focus goes back to the box before the message is shown, so that the user is in the
        // right place once the message is closed.
        edit->setFocus();
        MessageDlg(arquivo
                       ? QStringLiteral("O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!")
                       : QStringLiteral("Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout "
                                        "Etiqueta Terceiros!"),
                   mtError, {mbOK});
        limpa();
        Abort();
    }
    // Only the value "0" makes a model inactive; a row where ATIVO is null passes as active.
    if (modelo->ParamByName(QStringLiteral("ATIVO")).AsString == u"0") {
        MessageDlg(arquivo
                       ? QStringLiteral("O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de "
                                        "Layout Arquivo Expedição/Recepção!")
                       : QStringLiteral("Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de "
                                        "Layout Etiqueta Terceiros!"),
                   mtError, {mbOK});
        limpa();
        Abort();
    }
    // The test of arquivo comes first because the label model's result has no RECEPCAO value to
    // read.
    if (arquivo && modelo->ParamByName(QStringLiteral("RECEPCAO")).AsString == u"0") {
        MessageDlg(
            QStringLiteral("O Modelo Arquivo escolhido não é do Tipo \"Recepção\"! Por favor, verifique o Cadastro de "
                           "Layout Arquivo Expedição/Recepção!"),
            mtError, {mbOK});
        limpa();
        Abort();
    }
    // Reached only by a model that passed the checks; its description is the sign to the user that
    // it was accepted.
    campoDescricao.SetAsString(modelo->ParamByName(QStringLiteral("DESCRICAO")).AsString);
}

// The two exits share verificaModelo, and the search buttons call them as well, so a picked model
// goes through the same checks as a typed one.
void TF_Entidade2_Fornecedor::edtModeloArquivoExit(QObject*) { verificaModelo(true); }

void TF_Entidade2_Fornecedor::edtModeloEtiquetaExit(QObject*) { verificaModelo(false); }

namespace {

// A search's code into the record, put into edit first, then the edit's
// exit step.
void escolhe(TQuery& registro, const char* campo, const QVariant& codigo, const std::function<void()>& saida)
{
    // A search left without a choice changes nothing, and the record does not enter the edit
    // state.
    if (!escolhido(codigo))
        return;
    // Only a record in browse state is put into edit. One being inserted or edited already must
    // stay in its state, as a new record has to remain an insertion.
    if (registro.State() == dsBrowse)
        registro.Edit();
    registro.FieldByName(QString::fromLatin1(campo)).SetValue(codigo);
    // Setting a field by code fires no exit event of its box, so the step is run here. It renews
    // the description and, for the layout models, makes the checks that may refuse the code just
    // written.
    saida();
}

}  // namespace

// Searches banks by a word of the name. The number after the query matches the position of the
// code column in the SELECT: 2 here, where the name comes first, and 1 in the searches for layout
// models, which list the code first. Changing the order of the columns means changing the number.
void TF_Entidade2_Fornecedor::b_BancoClick()
{
    escolhe(Q_Fornecedor, "CODIGO_BANCO",
            PesquisaPorPalavra(
                QStringLiteral("SELECT /*PRG#4371*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZELVA_FIN.BANCO\n"
                               " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME"),
                2),
            [this] { edtBancoExit(edtBanco); });
}

// Brings back the layout's own key, which is also what the user may type in the box, so no
// conversion is needed at the save.
void TF_Entidade2_Fornecedor::b_LayoutOrdemCompraClick()
{
    escolhe(Q_Fornecedor, "ID_LAYOUT_ORDEM_COMPRA",
            PesquisaPorPalavra(
                QStringLiteral("SELECT /*PRG#4371*/ DESCRICAO \"Descrição\", ID_LAYOUT_ORDEM_COMPRA \"Código\"\n"
                               "  FROM ZELVA_MAT.LAYOUT_ORDEM_COMPRA WHERE UPPER(DESCRICAO) LIKE :WordSearch\n"
                               " ORDER BY DESCRICAO"),
                2),
            [this] { edtLayoutOrdemCompraExit(edtLayoutOrdemCompra); });
}

// Brings back the code of the supplier type, not its key. The code is what the box shows, and
// Q_FornecedorBeforePost turns it into ID_TIPO_FORNECEDOR.
void TF_Entidade2_Fornecedor::b_TipoFornecedorClick()
{
    escolhe(Q_Fornecedor, "CODIGO_TIPO_FORNECEDOR",
            PesquisaPorPalavra(
                QStringLiteral("SELECT /*PRG#4371*/ DESCRICAO \"Descrição\", CODIGO_TIPO_FORNECEDOR \"Código\"\n"
                               "  FROM ZELVA_MAT.TIPO_FORNECEDOR WHERE UPPER(DESCRICAO) LIKE :WordSearch\n"
                               " ORDER BY DESCRICAO"),
                2),
            [this] { edtTipoFornecedorExit(edtTipoFornecedor); });
}

// The search offers only active layouts meant for reception, the same two conditions
// verificaModelo tests. The two places have to change together, or the search would offer models
// that are refused as soon as they are picked.
void TF_Entidade2_Fornecedor::b_ModeloArquivoClick()
{
    escolhe(Q_Fornecedor, "ID_LAYOUT_ARQUIVO_EXP_REC",
            PesquisaPorPalavra(
                QStringLiteral("SELECT /*PRG#4371*/ ID_LAYOUT_ARQUIVO_EXP_REC \"Código\", DESCRICAO \"Descrição\"\n"
                               "  FROM ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC\n"
                               " WHERE RECEPCAO = 1 AND ATIVO = 1 AND UPPER(DESCRICAO) LIKE :WordSearch\n"
                               " ORDER BY DESCRICAO"),
                1, QStringLiteral("Pesquisa Modelo Arquivo")),
            [this] { edtModeloArquivoExit(edtModeloArquivo); });
}

// Label layouts have no reception mark, so being active is the one condition besides the searched
// word, again as in verificaModelo.
void TF_Entidade2_Fornecedor::b_ModeloEtiquetaClick()
{
    escolhe(Q_Fornecedor, "ID_LAYOUT_ETIQUETA_TERCEIROS",
            PesquisaPorPalavra(
                QStringLiteral("SELECT /*PRG#4371*/ ID_LAYOUT_ETIQUETA_TERCEIROS \"Código\", DESCRICAO \"Descrição\",\n"
                               "       LEITURAS \"Leituras\"\n"
                               "  FROM ZELVA_VEN.LAYOUT_ETIQUETA_TERCEIROS\n"
                               " WHERE ATIVO = 1 AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"),
                1, QStringLiteral("Pesquisa Modelo Etiqueta")),
            [this] { edtModeloEtiquetaExit(edtModeloEtiqueta); });
}

// the record

void TF_Entidade2_Fornecedor::Q_FornecedorNewRecord(TQuery& DataSet)
{
    // The starting values depend on the country of the company and come as pairs of column and
    // value, so a new default is added in ValoresNovoFornecedor and not here.
    for (const auto& [coluna, valor] :
         ValoresNovoFornecedor(PegaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt()))
        DataSet.FieldByName(QString::fromLatin1(coluna)).SetValue(valor);
    // A ledger account may be configured for new suppliers. With none configured the record starts
    // without an account, and the user can fill one in.
    const QString conta = PegaConfiguracao(QStringLiteral("CONTA_CONTABIL_DEFAULT_FORNEC")).toString();
    if (conta.isEmpty())
        return;
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#4371*/ CONTA, CODIGO_CONTA_CONTABIL, DESCRICAO FROM "
                                         "ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"),
                          {{QStringLiteral("CONTA"), conta}});
    // A configured number that exists in no account gives no row, and the new record simply has no
    // default account.
    if (linha.empty())
        return;
    // The values come in the order of the SELECT: number, key, description. All three are set, as
    // the number is what the user sees and the save looks up, the key is what the table stores,
    // and the description stands beside the box.
    DataSet.FieldByName(QStringLiteral("CONTA")).SetValue(linha[0]);
    DataSet.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(linha[1]);
    DataSet.FieldByName(QStringLiteral("DESCRICAO_CONTA")).SetValue(linha[2]);
}

// Puts the input masks on the boxes once the record is open. The masks have three parts: the
// pattern, then 0 for keeping the punctuation out of the value, then the character shown in empty
// places. A CBO typed as 1234-56 is thus held as 123456. The CNPJ mask is the configured one that
// the constructor read into MASK_CNPJ before opening the record.
void TF_Entidade2_Fornecedor::Q_FornecedorAfterOpen(TQuery&)
{
    edtCgcMatriz->SetEditMask(MascaraEdicao(MASK_CNPJ));
    edtInss->SetEditMask(MascaraEdicao(QStringLiteral("999.99999.99-9;0;_")));
    edtCbo->SetEditMask(MascaraEdicao(QStringLiteral("9999-99;0;_")));
}

// Copies the entity's registration data into the supplier record, so that the two agree when the
// role is written.
void TF_Entidade2_Fornecedor::copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& e)
{
    TQuery& q = Q_Fornecedor;
    // A new supplier takes the entity's code as its own. An existing one keeps the code it has, on
    // which its groups, materials, remarks and block history depend; the UPDATE statement does not
    // write that column either.
    if (q.State() == dsInsert)
        q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(e.CodigoEntidade);
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(e.ID);
    // The last two arguments name the columns of this query that take the tax number and the state
    // registration. The query calls the first of them CGC, though the table's column is CNPJ_CPF.
    copiaCadastroEntidade(q, e, "CGC", "INSCRICAO_ESTADUAL");
}

// Repeats the Pix key check at the start of a save, for a save that begins while the key box still
// has the focus and its exit step has not run.
void TF_Entidade2_Fornecedor::antesDeGravar() { verificaChavePix(); }

// Checks the supplier record and completes it before it is posted. The codes the user typed are
// turned into the keys the table stores, and fields that make no sense together are refused or
// cleared. The first refusal ends the method by exception, so the user is told of one problem for
// each attempt, and the record stays unposted for correction. Nothing is written to the database
// here apart from what the post itself does later.
void TF_Entidade2_Fornecedor::Q_FornecedorBeforePost(TQuery& DataSet)
{
    // Shortens the reading of fields; it returns a reference, so the same call serves to set a
    // value or clear it.
    const auto campo = [&DataSet](const char* nome) -> TField& {
        return DataSet.FieldByName(QString::fromLatin1(nome));
    };
    // Depending on the reception form a file model, a label model or both may be required, and
    // what counts here is whether each key is filled in. The answer names the field at fault, and
    // the focus goes to the matching box on the reception tab.
    if (const auto r =
            VerificaRecepcao(campo("FORMA_RECEPCAO_PROD_MAT").AsString(), !campo("ID_LAYOUT_ARQUIVO_EXP_REC").IsNull(),
                             !campo("ID_LAYOUT_ETIQUETA_TERCEIROS").IsNull()))
        recusa(r->mensagem, r->campo == CampoRecepcao::ModeloArquivo ? edtModeloArquivo : edtModeloEtiqueta,
               PageControl1, tsRecebimento);

    // The number is what the user edits and the key is what is saved. An emptied number therefore
    // has to clear the key, or the supplier would keep its former account.
    if (campo("CONTA").AsString().isEmpty()) {
        campo("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        // The condition on POSSUI_FILHOS admits only accounts without accounts below them. A
        // parent account gives no row, and the user is told the same as for a number that does not
        // exist. The number is looked up at every save, so an account switched off since the last
        // one is noticed.
        const std::vector<QVariant> conta = PegaLinhaConsulta(
            QStringLiteral(
                "SELECT /*PRG#4371*/ CODIGO_CONTA_CONTABIL, ATIVA FROM ZELVA_FIS.CONTA_CONTABIL\n"
                " WHERE CONTA = :CONTA AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0"),
            {{QStringLiteral("CONTA"), campo("CONTA").AsString()}});
        // recusa does not return, so the lines below can count on a row being there.
        if (conta.empty())
            recusa(QStringLiteral("Conta Contábil não cadastrada!"));
        // ATIVA is the second column of the SELECT; a null converts to 0 and counts as
        // deactivated.
        if (conta[1].toInt() == 0)
            recusa(QStringLiteral("Conta Contábil informada está desativada!"));
        campo("CODIGO_CONTA_CONTABIL").SetValue(conta[0]);
    }

    // The two look-ups of every save are the form's own queries, prepared
    // once.
    const auto chave = [](TQuery& busca, const char* parametro, const QString& valor) {
        // The query is closed first, so that the new parameter takes effect when it opens, and
        // closed again after its value has been copied out. A code that is not found gives an
        // invalid QVariant, which isNull reports as null.
        busca.Close();
        busca.ParamByName(QString::fromLatin1(parametro)).SetAsString(valor);
        busca.Open();
        const QVariant achada = busca.IsEmpty() ? QVariant() : busca.Fields(0).Value();
        busca.Close();
        return achada;
    };
    // The posting text is optional. A code that matches no row sets the key to null, since the
    // value found is passed on as it is.
    const QString historico = campo("CODIGO_HISTORICO").AsString();
    if (historico.isEmpty())
        campo("ID_HISTORICO").Clear();
    else
        campo("ID_HISTORICO").SetValue(chave(Q_Historico, "CODIGO_HISTORICO", historico));

    // The supplier type is optional too, but a code that is typed must exist. Unlike the posting
    // text, an unknown one is refused and the user is taken to its box.
    const QString tipoFornecedor = campo("CODIGO_TIPO_FORNECEDOR").AsString();
    if (tipoFornecedor.isEmpty()) {
        campo("ID_TIPO_FORNECEDOR").Clear();
    } else {
        const QVariant tipo = chave(Q_TipoFornecedor, "CODIGO_TIPO_FORNECEDOR", tipoFornecedor);
        // Tested before the key is set, so a refused code leaves the key in the record as it was.
        if (tipo.isNull())
            recusa(QStringLiteral("Tipo Fornecedor Inválido !"), edtTipoFornecedor, PageControl1, tsInformacoes);
        campo("ID_TIPO_FORNECEDOR").SetValue(tipo);
    }

    // The type of supplier, the SIF number and the sanitary body are judged together. The first
    // page decides the type, but the refusal leads to the reception tab, where the other two are
    // filled in.
    if (const auto r = VerificaOrgaoSanitario(campo("TIPO_FORNECEDOR").AsString(), campo("SIF").AsString(),
                                              campo("ORGAO_SANITARIO").AsString()))
        recusa(r->mensagem, cbOrgaoSanitario, PageControl1, tsRecebimento);
    // Comes after the check, because it changes one of the three values the check reads. It
    // removes a sanitary body that has no purpose beside the SIF number given.
    if (LimpaOrgaoSanitario(campo("SIF").AsString(), campo("ORGAO_SANITARIO").AsString()))
        campo("ORGAO_SANITARIO").Clear();

    // Puts the payment fields into the form VerificaPagamento works on, which the bank accounts
    // use as well. A deposit, 'D', requires the bank data; 'P' means payment by Pix. A bank slip,
    // 'B', sets neither flag. With 'D' the result is exigeBanco true and pix false.
    const DadosPagamento pagamento{.exigeBanco = campo("FORMA_LANCAMENTO").AsString() == u"D",
                                   .pix = campo("FORMA_LANCAMENTO").AsString() == u"P",
                                   .tipoChave = campo("TIPO_CHAVE").AsString(),
                                   .chave = campo("CHAVE_PIX").AsString(),
                                   .banco = campo("CODIGO_BANCO").AsString(),
                                   .agencia = campo("CODIGO_AGENCIA").AsString(),
                                   .conta = campo("CONTA_CORRENTE_FORNECEDOR").AsString(),
                                   .digitoConta = campo("DIGITO_CONTA_CORRENTE").AsString()};
    // The second argument is true for the supplier record and false for a row of bank accounts, so
    // the two callers can be told apart by the shared rule.
    if (const auto r = VerificaPagamento(pagamento, true)) {
        QWidget* foco = nullptr;
        // The rule names the field at fault without knowing any control; this turns the name into
        // the box on this form. A value with no case leaves the pointer null, and the refusal is
        // then shown without moving the focus.
        switch (r->campo) {
        case CampoPagamento::Banco: foco = edtBanco; break;
        case CampoPagamento::Agencia: foco = edtAgencia; break;
        case CampoPagamento::Conta: foco = edtConta; break;
        case CampoPagamento::DigitoConta: foco = edtDigitoConta; break;
        case CampoPagamento::TipoChave: foco = rgTipoChave; break;
        case CampoPagamento::Chave: foco = edtChavePix; break;
        }
        recusa(r->mensagem, foco, PageControl1, tsInformacoes);
    }
}

// the purchase block

void TF_Entidade2_Fornecedor::B_BloqueioClick()
{
    // Adds an entry to the block history that reverses the last one. There is no flag for the
    // block on the supplier record: the latest entry alone says whether purchases are blocked, and
    // the earlier ones stay as history.
    QString motivo;
    // Cancelling the question for the reason leaves the history untouched.
    if (!InputQuery(QStringLiteral("Motivo"), QStringLiteral("Motivo: "), motivo))
        return;
    // The last entry is read again instead of being taken from the caption. Another user may have
    // blocked or released the supplier while this form was open, and the new entry has to reverse
    // the present state.
    const QString ultimo =
        PegaValorConsulta(
            QStringLiteral("SELECT /*PRG#4371*/ TIPO FROM ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR\n"
                           " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                           "   AND SEQUENCIAL_HISTORICO_BLOQUEIO = (SELECT MAX(SEQUENCIAL_HISTORICO_BLOQUEIO)\n"
                           "         FROM ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR\n"
                           "        WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)"),
            {{QStringLiteral("CODIGO_FORNECEDOR"), CodigoFornecedor()}})
            .toString();
    // Gives the type opposite to the last. A supplier without entries passes an empty type.
    const QString tipo = ProximoTipoBloqueio(ultimo);
    TQuery insere(QStringLiteral("Data_Base"));
    insere.SQL.Add(QStringLiteral("INSERT /*PRG#4371*/ INTO ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR"));
    insere.SQL.Add(
        QStringLiteral("       (SEQUENCIAL_HISTORICO_BLOQUEIO, DATA, USUARIO, MOTIVO, TIPO, CODIGO_FORNECEDOR)"));
    // Key, date and user are supplied by the database: the sequence's next number, the server's
    // clock and the connected user. The clock or user of the workstation therefore has no
    // influence on the history, and the highest number marks the latest entry.
    insere.SQL.Add(
        QStringLiteral("VALUES (ZELVA_MAT.SQ_HISTORICO_BLOQUEIO_FORNEC.NEXTVAL, SYSDATE, USER, :MOTIVO, :TIPO,"));
    insere.SQL.Add(QStringLiteral("        :CODIGO_FORNECEDOR)"));
    insere.ParamByName(QStringLiteral("MOTIVO")).SetAsString(motivo);
    insere.ParamByName(QStringLiteral("TIPO")).SetAsString(tipo);
    insere.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(CodigoFornecedor());
    insere.ExecSQL();
    // The caption follows the type just written, with no need to read it back.
    B_Bloqueio->setText(LegendaBloqueio(tipo));
    // The grid on the history tab is read again to show the new entry.
    ReabreQuery(Q_HistoricoBloqueio, {{QStringLiteral("CODIGO_FORNECEDOR"), CodigoFornecedor()}});
}

// satellites

// The record dialogs of the base protocol (accounts, remarks, storage
// sites) commit the open transaction, and a failed save rolls it back: the
// record the gate wrote is committed first, so that a failed row never
// takes the supplier with it.
void TF_Entidade2_Fornecedor::comSatelite(QWidget* botao, const std::function<void()>& acao)
{
    // The gate may refuse, and then neither the commit nor the action takes place. The button is
    // passed along because the gate is asked on behalf of the control that was clicked.
    if (!PortaoSatelite(botao))
        return;
    // The transaction is the one the gate may have written the record in. With none open there is
    // nothing to commit. The order is essential: the action runs after the commit, so its own
    // rollback can undo only its own row.
    TDatabase& database = Q_Fornecedor.Database();
    if (database.InTransaction())
        database.Commit();
    acao();
}

// Runs an action of the accounts' dialog behind the gate and then reads the accounts again,
// whether or not the gate let the action through. If the action throws, the list is not read
// again.
void TF_Entidade2_Fornecedor::comContaBancaria(QWidget* botao, const std::function<void()>& acao)
{
    comSatelite(botao, acao);
    AbreContasBancarias();
}

void TF_Entidade2_Fornecedor::b_AdicionaContaClick()
{
    // The dialog works on Q_ContaBancaria itself, so the events of that query take part:
    // Q_ContaBancariaAfterInsert fills in the first values and Q_ContaBancariaBeforePost checks
    // the row.
    comContaBancaria(b_AdicionaConta, [this] { F_ContasBancarias->NovoRegistro(Q_ContaBancaria); });
}

void TF_Entidade2_Fornecedor::b_ModificaContaClick()
{
    // Tested ahead of the gate, so that a click or double click on an empty list does not set off
    // a save of the supplier for nothing.
    if (Q_ContaBancaria.IsEmpty())
        return;
    comContaBancaria(b_ModificaConta, [this] { F_ContasBancarias->AlteraRegistro(Q_ContaBancaria); });
}

void TF_Entidade2_Fornecedor::b_ExcluiContaClick()
{
    if (Q_ContaBancaria.IsEmpty())
        return;
    // There is no question in this method, as the dialog asks it. The result is dropped because
    // the list is read again in either case.
    comContaBancaria(b_ExcluiConta, [this] { (void)F_ContasBancarias->ExcluiRegistro(Q_ContaBancaria, true, mrNone); });
}

void TF_Entidade2_Fornecedor::dbgContasBancariasDblClick() { b_ModificaContaClick(); }

// supply: families, groups and their materials

void TF_Entidade2_Fornecedor::AbreFamiliasGrupos()
{
    // The groups hang on the supplier's code; a code of 0 stands for no supplier.
    ReabreQuery(Q_FornecedorGrupo, {{QStringLiteral("CODIGO_FORNECEDOR"), CodigoFornecedor()}});
    // The scroll handler is called directly, so the materials and the buttons are brought up to
    // date even when reopening the list has not moved it, as with a supplier that has no groups.
    Q_FornecedorGrupoAfterScroll(Q_FornecedorGrupo);
}

// Keeps the material list on the current group. It runs when the user moves in the list, when a
// search finds a group, and by direct call after a change to the materials, where it serves as the
// way to read them again.
void TF_Entidade2_Fornecedor::Q_FornecedorGrupoAfterScroll(TQuery& DataSet)
{
    // With no groups the three parameters are null. In SQL a comparison with null is never true,
    // so the material query opens with no rows, and the grid is emptied without a special case.
    const auto valor = [&DataSet](const char* campo) {
        return DataSet.IsEmpty() ? QVariant() : DataSet.FieldByName(QString::fromLatin1(campo)).Value();
    };
    ReabreQuery(Q_FornecedorMaterial, {{QStringLiteral("CODIGO_FORNECEDOR"), valor("CODIGO_FORNECEDOR")},
                                       {QStringLiteral("CODIGO_FAMILIA"), valor("CODIGO_FAMILIA")},
                                       {QStringLiteral("CODIGO_GRUPO"), valor("CODIGO_GRUPO")}});
    // The buttons depend on both lists, so their state is worked out after the materials have been
    // read.
    AplicaEstadoFornecimento();
}

void TF_Entidade2_Fornecedor::AplicaEstadoFornecimento()
{
    // Without a group there is nothing to change or delete, nor a group to add materials to. With
    // a group but no materials, adding is possible while changing and deleting are not. The
    // handlers test these enabled states before acting, so this method is where it is decided what
    // may be done. The buttons for adding a family or adding them all do not depend on the lists
    // and are left alone.
    const bool temGrupo = Q_FornecedorGrupo.Active() && !Q_FornecedorGrupo.IsEmpty();
    b_ModificaFamilia->setEnabled(temGrupo);
    b_ExcluiFamilia->setEnabled(temGrupo);
    b_AdicionaMaterial->setEnabled(temGrupo);
    b_ModificaMaterial->setEnabled(temGrupo && Q_FornecedorMaterial.Active() && !Q_FornecedorMaterial.IsEmpty());
    // Changing and deleting a material need the same thing, so the second button copies the first.
    b_ExcluiMaterial->setEnabled(b_ModificaMaterial->isEnabled());
}

// Reads the materials of the current group again and goes back to the given one. When it is gone,
// for instance after a change of its code, the last material becomes current. The caller passes
// codes and not a position, as positions shift when rows are added or removed.
void TF_Entidade2_Fornecedor::AtualizaGridMaterial(int CFornec, int CMaterial)
{
    Q_FornecedorGrupoAfterScroll(Q_FornecedorGrupo);
    // Locate takes several fields parted by semicolons, with the values in the same order.
    if (!Q_FornecedorMaterial.Locate(QStringLiteral("CODIGO_FORNECEDOR;CODIGO_MATERIAL"), {CFornec, CMaterial}))
        Q_FornecedorMaterial.Last();
}

// Every material of the group that the supplier does not sell yet, under
// the company's code and unit. Written inside the entity's transaction like
// the other satellites: a commit here would take the supplier record and
// the entity's pending changes along before their save.
void TF_Entidade2_Fornecedor::b_AdicionaMaterialClick()
{
    // Besides its button, this action has a menu entry and the Ins key on the grid. The enabled
    // state set by AplicaEstadoFornecimento is tested here, so every way in obeys it.
    if (!b_AdicionaMaterial->isEnabled())
        return;
    const auto grupo = [this](const char* nome) -> TField& {
        return Q_FornecedorGrupo.FieldByName(QString::fromLatin1(nome));
    };
    // Pairs of parameter name and value, reused by the queries below. The supplier is kept out of
    // this list because the first query has no :FORNECEDOR to bind.
    const std::vector<std::pair<QString, QVariant>> chave{{QStringLiteral("FAMILIA"), grupo("CODIGO_FAMILIA").Value()},
                                                          {QStringLiteral("GRUPO"), grupo("CODIGO_GRUPO").Value()}};
    // Made once for two messages: the family's name and the group's name in the middle of a
    // sentence.
    const QString familiaGrupo =
        grupo("DESCRICAO_FAMILIA").AsString() + QStringLiteral(" e grupo ") + grupo("DESCRICAO_GRUPO").AsString();
    // Tells apart two reasons for having nothing to add. This query asks whether the group has any
    // material at all; the next one asks whether any of them is still to be added for this
    // supplier. The value 1 is selected just to learn whether a row exists.
    if (PegaValorConsulta(QStringLiteral("SELECT /*PRG#4371*/ 1 FROM ZELVA_MAT.MATERIAL\n"
                                         " WHERE CODIGO_FAMILIA = :FAMILIA AND CODIGO_GRUPO = :GRUPO"),
                          chave)
            .isNull()) {
        MessageDlg(QStringLiteral("Não existe materiais cadastrados pertencentes a família ") + familiaGrupo, mtError,
                   {mbOK});
        Abort();
    }
    // Kept as a value of its own, since it is still needed after the lists have been read again.
    const QVariant fornecedor = grupo("CODIGO_FORNECEDOR").Value();
    // The materials of the group the supplier does not sell yet, by code.
    const QString faltam = QStringLiteral(
        "  FROM ZELVA_MAT.MATERIAL M\n"
        " WHERE M.CODIGO_FAMILIA = :FAMILIA AND M.CODIGO_GRUPO = :GRUPO\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.MATERIAL_FORNECEDOR MF\n"
        "                    WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "                      AND MF.CODIGO_FORNECEDOR = :FORNECEDOR)\n");
    // The same two values with the supplier added, as the shared text in faltam names all three
    // parameters.
    std::vector<std::pair<QString, QVariant>> valores = chave;
    valores.emplace_back(QStringLiteral("FORNECEDOR"), fornecedor);
    // The shared text starts at FROM, so it can stand behind any list of columns. Using the same
    // text for the test and for the insertion makes sure they agree on which materials are still
    // to come.
    if (PegaValorConsulta(QStringLiteral("SELECT /*PRG#4371*/ 1\n") + faltam, valores).isNull()) {
        MessageDlg(QStringLiteral("Todos os materiais desta família/grupo já foram adicionados"), mtError, {mbOK});
        Abort();
    }
    // The answer chooses between two ways of adding. Yes inserts the whole group below; anything
    // else, closing the question included, opens the dialog for a single material.
    if (MessageDlg(QStringLiteral("Deseja incluir todos os materiais pertencentes a família ") + familiaGrupo
                       + QStringLiteral(" ?"),
                   mtInformation, {mbYes, mbNo})
        != mrYes) {
        TF_Entidade2_Fornecedor_Material dialogo(*this, this);
        // The -1 in the place of a material code and the final true open the dialog for a new
        // material, with the family and group already set. b_ModificaMaterialClick passes the real
        // code and false.
        dialogo.PreparaDetalhe(fornecedor.toInt(), grupo("CODIGO_FAMILIA").AsInteger(),
                               grupo("CODIGO_GRUPO").AsInteger(), -1, true);
        // The form's own note of whether the dialog is adding or changing, set before the dialog
        // runs.
        modifica = false;
        ShowModal(dialogo);
        return;
    }
    // One statement for the whole group: each material under the company's
    // code and unit, its key the sequence's next, in the order of the codes.
    TQuery insere(Q_FornecedorGrupo.Database());
    insere.SQL.Add(
        QStringLiteral("INSERT /*PRG#4371*/ INTO ZELVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,"));
    insere.SQL.Add(QStringLiteral(
        "       CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)"));
    // The sequence is read in the outer SELECT and the ordering is done in the inner one, because
    // Oracle does not accept NEXTVAL in a SELECT that has its own ORDER BY. If materials 10, 12
    // and 15 are still to be added, they get their keys in that order.
    insere.SQL.Add(QStringLiteral("SELECT ZELVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, :FORNECEDOR, CODIGO_MATERIAL,"));
    // The columns fill the list of the INSERT by position: the company's unit becomes the
    // supplier's unit, and the material's code is used a second time as the supplier's own code
    // for it.
    insere.SQL.Add(QStringLiteral("       UNIDADE_MEDIDA, CODIGO_MATERIAL"));
    insere.SQL.Add(QStringLiteral("  FROM (SELECT M.CODIGO_MATERIAL, M.UNIDADE_MEDIDA"));
    // Closes the inner SELECT with the same conditions as the test above. NOT EXISTS leaves out
    // materials the supplier already has, so running the action twice adds no duplicates.
    insere.SQL.Add(faltam);
    insere.SQL.Add(QStringLiteral("        ORDER BY M.CODIGO_MATERIAL)"));
    for (const auto& [nome, valor] : valores)
        insere.ParamByName(nome).SetValue(valor);
    insere.ExecSQL();
    // The code of the current material is read before the list is reopened, and the user is
    // brought back to it. With an empty list 0 is passed; if no material has that code, the list
    // ends up on its last row.
    AtualizaGridMaterial(fornecedor.toInt(),
                         Q_FornecedorMaterial.IsEmpty()
                             ? 0
                             : Q_FornecedorMaterial.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsInteger());
}

// Reads the groups again and returns to the one given, or to the last when it no longer exists.
// Finding it moves the list, and the scroll handler then shows its materials.
void TF_Entidade2_Fornecedor::AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo)
{
    AbreFamiliasGrupos();
    if (!Q_FornecedorGrupo.Locate(QStringLiteral("CODIGO_FORNECEDOR;CODIGO_FAMILIA;CODIGO_GRUPO"),
                                  {CFornec, CFamilia, CGrupo}))
        Q_FornecedorGrupo.Last();
}

void TF_Entidade2_Fornecedor::b_AdicionaFamiliaClick()
{
    // The new group will refer to the supplier's code, so the supplier has to get through the gate
    // first. A refusal ends the action before the dialog is made.
    if (!PortaoSatelite(b_AdicionaFamilia))
        return;
    TF_Entidade2_Fornecedor_Grupo dialogo(*this, this);
    // Family and group are -1 and the last argument is true, which asks for a new line. The change
    // of a line passes its real codes and false.
    dialogo.PreparaDetalhe(static_cast<int>(CodigoFornecedor()), -1, -1, true);
    ShowModal(dialogo);
}

void TF_Entidade2_Fornecedor::b_ModificaFamiliaClick()
{
    // A double click on the grid comes straight to this handler, without the button, so the
    // button's state is tested here.
    if (!b_ModificaFamilia->isEnabled())
        return;
    const auto campo = [this](const char* nome) {
        return Q_FornecedorGrupo.FieldByName(QString::fromLatin1(nome)).AsInteger();
    };
    // The three codes are copied before the dialog opens. They are needed afterwards to find the
    // line again, when the query's current row may be another.
    const int fornecedor = campo("CODIGO_FORNECEDOR");
    const int familia = campo("CODIGO_FAMILIA");
    const int grupo = campo("CODIGO_GRUPO");
    TF_Entidade2_Fornecedor_Grupo dialogo(*this, this);
    // The list is read again on both ways out. After an exception the grid could otherwise show
    // something the database does not hold; the exception is then passed on for the usual message.
    try {
        dialogo.PreparaDetalhe(fornecedor, familia, grupo, false);
        ShowModal(dialogo);
    } catch (...) {
        AtualizaGridFamiliaGrupo(fornecedor, familia, grupo);
        throw;
    }
    AtualizaGridFamiliaGrupo(fornecedor, familia, grupo);
}

void TF_Entidade2_Fornecedor::b_ModificaMaterialClick()
{
    // The enabled state already guarantees a current group and a current material, so the fields
    // below can be read without a further test.
    if (!b_ModificaMaterial->isEnabled())
        return;
    // Supplier and material are copied for the return to the same line after the dialog, while
    // family and group are used once and read in place.
    const int fornecedor = Q_FornecedorGrupo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger();
    const int material = Q_FornecedorMaterial.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsInteger();
    TF_Entidade2_Fornecedor_Material dialogo(*this, this);
    try {
        dialogo.PreparaDetalhe(fornecedor, Q_FornecedorGrupo.FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsInteger(),
                               Q_FornecedorGrupo.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsInteger(), material,
                               false);
        // Marks the dialog as changing an existing material; b_AdicionaMaterialClick sets the
        // opposite.
        modifica = true;
        ShowModal(dialogo);
    } catch (...) {
        AtualizaGridMaterial(fornecedor, material);
        throw;
    }
    AtualizaGridMaterial(fornecedor, material);
}

// The selected materials go in one statement, their codes listed in
// ZELVA.CLAUSULA_IN, inside the entity's transaction.
void TF_Entidade2_Fornecedor::b_ExcluiMaterialClick()
{
    // The Del key on the grid leads here too, so the button's state is tested before the question
    // is asked.
    if (!b_ExcluiMaterial->isEnabled())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir o(s) registro(s)?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // The rows selected in the grid count, not the query's current row. The two can differ: a row
    // may be current without being selected.
    const QModelIndexList linhas = dbgMaterial->selectionModel()->selectedRows();
    if (linhas.isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) materiais(es) !"), mtInformation, {mbOK});
        dbgMaterial->setFocus();
        Abort();
    }
    // RowValue reads a given row by column number, so the number of CODIGO_MATERIAL is found
    // first. The loop has no bound because FieldByName has already returned one of this query's
    // own fields, so it is bound to meet it.
    const TField* campo = &Q_FornecedorMaterial.FieldByName(QStringLiteral("CODIGO_MATERIAL"));
    int coluna = 0;
    while (&Q_FornecedorMaterial.Fields(coluna) != campo)
        ++coluna;
    constexpr int kChaveMateriais = 4371;
    // Codes left under this key by an earlier run that failed before its clean-up would otherwise
    // be deleted along with the present selection.
    LimpaClausulaIn(kChaveMateriais);
    // Puts one row into the list table for each selected material. The list lets a single DELETE
    // with fixed text handle any number of materials, instead of a statement that grows with the
    // selection.
    for (const QModelIndex& linha : linhas)
        InsereClausulaIn(kChaveMateriais, Q_FornecedorMaterial.RowValue(linha.row(), coluna).toDouble());
    TQuery exclui(Q_FornecedorGrupo.Database());
    exclui.SQL.Add(QStringLiteral("DELETE /*PRG#4371*/ FROM ZELVA_MAT.MATERIAL_FORNECEDOR"));
    // The supplier is part of the condition because the list holds material codes only, and other
    // suppliers sell the same materials.
    exclui.SQL.Add(QStringLiteral(" WHERE CODIGO_FORNECEDOR = :FORNECEDOR"));
    exclui.SQL.Add(
        QStringLiteral("   AND CODIGO_MATERIAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)"));
    exclui.ParamByName(QStringLiteral("FORNECEDOR"))
        .SetValue(Q_FornecedorGrupo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    exclui.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(kChaveMateriais);
    exclui.ExecSQL();
    // Empties the list after use. When the DELETE fails this line is not reached, and the clearing
    // at the start of the next run takes its place.
    LimpaClausulaIn(kChaveMateriais);
    // Reads the materials again for the same group; with the last one gone, the buttons for
    // changing and deleting are disabled as well.
    Q_FornecedorGrupoAfterScroll(Q_FornecedorGrupo);
}

void TF_Entidade2_Fornecedor::b_AdicionaTodosClick()
{
    // Like adding a single family, this adds rows that refer to the supplier, so the gate comes
    // before the dialog.
    if (!PortaoSatelite(b_AdicionaTodos))
        return;
    TF_Entidade2_Fornecedor_Grupo_Adiciona dialogo(*this, this);
    ShowModal(dialogo);
}

// Takes a family and group away from the supplier, provided the supplier has no materials of that
// group left. The line is deleted by its full key of supplier, family and group.
void TF_Entidade2_Fornecedor::b_ExcluiFamiliaClick()
{
    if (!b_ExcluiFamilia->isEnabled())
        return;
    // The names of the pairs match the parameters of both statements below, which use the same
    // three values. They are copied now, as they must not change if the list moves.
    const std::vector<std::pair<QString, QVariant>> chave{
        {QStringLiteral("FORNECEDOR"), Q_FornecedorGrupo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()},
        {QStringLiteral("FAMILIA"), Q_FornecedorGrupo.FieldByName(QStringLiteral("CODIGO_FAMILIA")).Value()},
        {QStringLiteral("GRUPO"), Q_FornecedorGrupo.FieldByName(QStringLiteral("CODIGO_GRUPO")).Value()}};
    // Materials still listed for the supplier in this group would be left without their group and
    // could no longer be reached from this tab, since the material list follows the groups. The
    // user has to delete them first. This test comes before the question, so nobody confirms a
    // deletion that is then refused.
    if (!PegaValorConsulta(
             QStringLiteral("SELECT /*PRG#4371*/ 1 FROM ZELVA_MAT.MATERIAL_FORNECEDOR MF, ZELVA_MAT.MATERIAL M\n"
                            " WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
                            "   AND M.CODIGO_FAMILIA = :FAMILIA AND M.CODIGO_GRUPO = :GRUPO\n"
                            "   AND MF.CODIGO_FORNECEDOR = :FORNECEDOR"),
             chave)
             .isNull()) {
        MessageDlg(QStringLiteral("É necessario excluir os materiais! "), mtError, {mbOK});
        Abort();
    }
    if (MessageBox(QStringLiteral("Deseja excluir esta linha?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return;
    TQuery exclui(Q_FornecedorGrupo.Database());
    exclui.SQL.Add(QStringLiteral("DELETE /*PRG#4371*/ FROM ZELVA_MAT.GRUPO_FORNECEDOR"));
    exclui.SQL.Add(QStringLiteral(
        " WHERE CODIGO_FORNECEDOR = :FORNECEDOR AND CODIGO_FAMILIA = :FAMILIA AND CODIGO_GRUPO = :GRUPO"));
    for (const auto& [nome, valor] : chave)
        exclui.ParamByName(nome).SetValue(valor);
    // The list is read again after success and after failure alike, and a failure is passed on
    // once the grid shows the true state.
    try {
        exclui.ExecSQL();
    } catch (...) {
        AbreFamiliasGrupos();
        throw;
    }
    AbreFamiliasGrupos();
}

// Fills in a new bank account for the common case: an active current account held by the supplier
// itself. The holder's name comes from the supplier record, and the document and kind of person
// from the entity. The user changes in the dialog what differs.
void TF_Entidade2_Fornecedor::Q_ContaBancariaAfterInsert(TQuery& DataSet)
{
    const auto campo = [&DataSet](const char* nome) -> TField& {
        return DataSet.FieldByName(QString::fromLatin1(nome));
    };
    campo("NOME").SetValue(Q_Fornecedor.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    campo("ATIVA").SetAsInteger(1);
    // 1 is a current account, 2 a savings account, and 3 a Pix key, as Q_ContaBancariaBeforePost
    // reads them.
    campo("TIPO_CONTA").SetAsInteger(1);
    campo("CNPJ_CPF_FAVORECIDO").SetValue(Detalhe.qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).Value());
    campo("TIPO_PESSOA_FAVORECIDO").SetValue(Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).Value());
    // "0" says that the beneficiary is no third party. With "1" the check before the post demands
    // that one be named.
    campo("BENEFICIARIO_TERCEIRO").SetAsString(QStringLiteral("0"));
}

// Checks a bank account before it is posted and leaves in it only the data its kind of account
// uses. Descriptions are renewed, the payment data are checked, unused fields are cleared, and
// then the beneficiary is tested. The clearing follows the check, so the user is told about the
// data as entered and not about what is left of them.
void TF_Entidade2_Fornecedor::Q_ContaBancariaBeforePost(TQuery& DataSet)
{
    const auto campo = [&DataSet](const char* nome) -> TField& {
        return DataSet.FieldByName(QString::fromLatin1(nome));
    };
    // Clears just the fields that hold something, so that an account saved without changes is not
    // altered by this step.
    const auto limpa = [&campo](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            if (!campo(n).IsNull())
                campo(n).Clear();
    };
    // The two descriptions are computed by the SELECT and are not part of the INSERT or UPDATE.
    // They are set here so that the row reads correctly without a new query. The texts have to
    // match those in the DECODE of Q_ContaBancaria.
    campo("DESCRICAO_ATIVA")
        .SetAsString(campo("ATIVA").AsInteger() == 1 ? QStringLiteral("Sim") : QStringLiteral("Não"));
    const int tipoConta = campo("TIPO_CONTA").AsInteger();
    campo("DESCRICAO_TIPO_CONTA")
        .SetAsString(tipoConta == 1   ? QStringLiteral("Corrente")
                     : tipoConta == 2 ? QStringLiteral("Poupança")
                                      : QStringLiteral("PIX"));
    // Kind 3 is Pix and does not by itself require bank data; every other kind does. For kind 1
    // this gives exigeBanco true and pix false. The field names differ from those of the supplier
    // record, AGENCIA in place of CODIGO_AGENCIA for one, but the rule sees the same structure.
    const DadosPagamento dados{.exigeBanco = tipoConta != 3,
                               .pix = tipoConta == 3,
                               .tipoChave = campo("TIPO_CHAVE").AsString(),
                               .chave = campo("CHAVE_PIX").AsString(),
                               .banco = campo("CODIGO_BANCO").AsString(),
                               .agencia = campo("AGENCIA").AsString(),
                               .conta = campo("CONTA").AsString(),
                               .digitoConta = campo("DIGITO_CONTA").AsString()};
    if (const auto r = VerificaPagamento(dados, false)) {
        // The fields to focus are in the accounts' dialog and not in this form, which has boxes of
        // the same names for the supplier's own payment data.
        TF_Entidade2_Fornecedor_ContasBancarias& d = *F_ContasBancarias;
        QWidget* foco = nullptr;
        switch (r->campo) {
        case CampoPagamento::Banco: foco = d.edtBanco; break;
        case CampoPagamento::Agencia: foco = d.edtAgencia; break;
        case CampoPagamento::Conta: foco = d.edtConta; break;
        case CampoPagamento::DigitoConta: foco = d.edtDigitoConta; break;
        case CampoPagamento::TipoChave: foco = d.rgTipoChave; break;
        case CampoPagamento::Chave: foco = d.edtChavePix; break;
        }
        // The dialog's fields are not on the tabs of this form, so no tab is passed.
        recusa(r->mensagem, foco);
    }
    // An account keeps either its bank data or its Pix key. Kind 1 loses the key. Kind 3 with key
    // type "03" keeps the key and loses bank, branch and account. Kind 3 with type "05", payment
    // by bank data, belongs to the first case: the bank data stay and the key goes.
    if (tipoConta != 3 || dados.tipoChave == u"05")
        limpa({"CHAVE_PIX"});
    else
        limpa({"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA", "DIGITO_CONTA"});

    TField& favorecido = campo("ID_ENTIDADE_FAVORECIDO");
    // The test for a repeated beneficiary is needed only for a new row or a changed beneficiary.
    // Without this, saving an existing account again would find its own row in the table and
    // refuse it.
    const bool mudou = DataSet.State() == dsInsert || favorecido.OldValue() != favorecido.Value();
    // A beneficiary may be given once for each entity. The search goes to the table and not to the
    // open list. An account without a separate beneficiary is not tested, so an entity can have
    // several of those.
    if (mudou && !favorecido.IsNull()
        && !PegaValorConsulta(
                QStringLiteral("SELECT /*PRG#4371*/ 1 FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE\n"
                               " WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_ENTIDADE_FAVORECIDO = :FAVORECIDO"),
                {{QStringLiteral("ID_ENTIDADE"), campo("ID_ENTIDADE").AsFloat()},
                 {QStringLiteral("FAVORECIDO"), favorecido.AsFloat()}})
                .isNull()) {
        MessageDlg(QStringLiteral("Atenção! Favorecido já cadastrado para essa Entidade."), mtWarning, {mbOK});
        Abort();
    }
    // An account marked as belonging to a third party has to name one. The test uses the supplier
    // code that goes with the chosen beneficiary; an empty code reads as 0, so a third party
    // chosen without a supplier code is refused as well.
    if (campo("BENEFICIARIO_TERCEIRO").AsString() == u"1" && campo("CODIGO_FORNECEDOR").AsFloat() == 0) {
        MessageDlg(QStringLiteral("Atenção! É Necessário informar o Favorecido!"), mtWarning, {mbOK});
        Abort();
    }
}

}  // namespace zelva

// Registers the form so that it can be opened on its own by the code of an entity, for which the
// entity detail it depends on is set up around it.
ZELVA_SCREEN(TF_Entidade2_Fornecedor,
             {.caption = "Fornecedor",
              .openedBy = "o botão \"&Detalhe\" do tipo Fornecedor no detalhe da entidade",
              .record = "o código da entidade; sem ele, 7301"},
             [](const QString& registro) {
                 // An empty text opens the form on entity 7301; any other text is first converted
                 // to the code of an entity. The form opens its own data in the constructor, so
                 // nothing more has to be called before it is returned.
                 return zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_Fornecedor>(
                     registro.isEmpty() ? 7301 : zelva::CodigoEntidadeDemonstracao(registro));
             })
