/*
 * Edits the third-party worker role of an entity: personal data, documents, payment, dependents,
 * photos, references and blocking history, on pages declared in DeclaracaoTerceiro. The
 * constructor builds the controls, ties the look-ups, opens the row by the entity's id and starts
 * an insert when there is none. The main row is completed and checked in qryFuncionarioBeforePost.
 * The buttons that add to or change a list pass through gravaAntesDeSatelite first, so that a
 * pending worker is written before rows hang on it. habilitaExclusoes keeps the other list buttons
 * in step with the rows.
 */
#include "entities/roles/U_Entidade2_Terceiro.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/FuncionarioChecagens.h"
#include "entities/roles/FuncionarioFoto.h"
#include "entities/roles/FuncionarioListas.h"
#include "entities/roles/FuncionarioListasDeclaracao.h"
#include "entities/roles/FuncionarioPesquisas.h"
#include "entities/roles/FuncionarioSql.h"
#include "entities/roles/TerceiroRegras.h"
#include "entities/roles/U_Entidade2_Funcionario_Referencias.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/SemControles.h"
#include "platform/forms/DeclarationParts.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Points to the form of this type built last, or is null once that one is destroyed. It owns
// nothing; the constructor and destructor below maintain it.
TF_Entidade2_Terceiro* F_Entidade2_Terceiro = nullptr;

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
const forms::FormDeclaration& DeclaracaoTerceiro()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Datasets, pages, columns and events shared with the employee's form come from
    // helper functions, and forms::Parts joins them in the order written. That order places the
    // dependents' page between "Identificação" and "Fotos". Q_Arquivo lists names ending in .jpeg,
    // .jpg or .bmp, in either case; another file of the same person is left out. It has insert and
    // delete statements but no update, so a photo is replaced by deleting and adding.
    static const forms::FormDeclaration d{
    .datasets =
        {DatasetFuncionario(SqlTerceiro(), SqlInsereTerceiro(), SqlAlteraTerceiro()),
         DatasetEmpresasPermitidas(),
         DatasetDependentes("SELECT /*PRG #4375*/ D.ID_DEPENDENTE, D.CODIGO_FUNCIONARIO, D.NOME, D.CPF, D.DATA_NASCIMENTO\n"
                            "  FROM ZELVA_RH.DEPENDENTE D\n"
                            " WHERE D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO\n"
                            " ORDER BY D.ID_DEPENDENTE"),
         {.name = "qryTipoDeficiencia",
          .sql = "SELECT /*PRG #4375*/ 1 TIPO_DEFICIENCIA, 'Fisíca' DESCRICAO FROM DUAL\n"
                 "UNION ALL SELECT 2, 'Auditiva' FROM DUAL\n"
                 "UNION ALL SELECT 3, 'Visual' FROM DUAL\n"
                 "UNION ALL SELECT 4, 'Mental' FROM DUAL\n"
                 "UNION ALL SELECT 5, 'Múltipla' FROM DUAL\n"
                 "UNION ALL SELECT 6, 'Reabilitado' FROM DUAL"},
         {.name = "qryReferencias",
          .sql = "SELECT /*PRG #4375*/ R.CODIGO_FUNCIONARIO, R.ID_FUNCIONARIO_REFERENCIA, R.REFERENCIA, R.NOME,\n"
                 "       R.FONE1, R.FONE2, R.OBSERVACAO,\n"
                 "       DECODE(R.REFERENCIA, 'P', 'Pessoal', 'Comercial') DESCRICAO_REFERENCIA\n"
                 "  FROM ZELVA_RH.FUNCIONARIO_REFERENCIA R\n"
                 " WHERE R.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO\n"
                 " ORDER BY R.ID_FUNCIONARIO_REFERENCIA",
          .params = "CODIGO_FUNCIONARIO", .update = "updReferencias",
          .insertSql = "INSERT /*PRG #4375*/ INTO ZELVA_RH.FUNCIONARIO_REFERENCIA (CODIGO_FUNCIONARIO,\n"
                       "       ID_FUNCIONARIO_REFERENCIA, REFERENCIA, NOME, FONE1, FONE2, OBSERVACAO)\n"
                       "VALUES (:CODIGO_FUNCIONARIO, :ID_FUNCIONARIO_REFERENCIA, :REFERENCIA, :NOME, :FONE1, :FONE2,\n"
                       "        :OBSERVACAO)",
          .modifySql = "UPDATE /*PRG #4375*/ ZELVA_RH.FUNCIONARIO_REFERENCIA\n"
                       "   SET CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO, ID_FUNCIONARIO_REFERENCIA = :ID_FUNCIONARIO_REFERENCIA,\n"
                       "       REFERENCIA = :REFERENCIA, NOME = :NOME, FONE1 = :FONE1, FONE2 = :FONE2,\n"
                       "       OBSERVACAO = :OBSERVACAO\n"
                       " WHERE ID_FUNCIONARIO_REFERENCIA = :OLD_ID_FUNCIONARIO_REFERENCIA",
          .deleteSql = "DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO_REFERENCIA\n"
                       " WHERE ID_FUNCIONARIO_REFERENCIA = :OLD_ID_FUNCIONARIO_REFERENCIA",
          .cachedUpdates = true},
         {.name = "Q_Arquivo",
          .sql = "SELECT /*PRG #4375*/ ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, ARQUIVO, DATA_CRIACAO\n"
                 "  FROM ZELVA_RH.FUNCIONARIO_ARQUIVO\n"
                 " WHERE ID_FUNCIONARIO = :ID_FUNCIONARIO\n"
                 "   AND (LOWER(DESCRICAO) LIKE '%.jpeg' OR LOWER(DESCRICAO) LIKE '%.jpg' OR LOWER(DESCRICAO) LIKE '%.bmp')\n"
                 " ORDER BY ID_FUNCIONARIO_ARQUIVO",
          .params = "ID_FUNCIONARIO", .update = "Upd_Arquivo",
          .insertSql = "INSERT /*PRG #4375*/ INTO ZELVA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO,\n"
                       "       DESCRICAO, ARQUIVO, DATA_CRIACAO)\n"
                       "VALUES (:ID_FUNCIONARIO_ARQUIVO, :ID_FUNCIONARIO, :DESCRICAO, :ARQUIVO, :DATA_CRIACAO)",
          .deleteSql = "DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO_ARQUIVO\n"
                       " WHERE ID_FUNCIONARIO_ARQUIVO = :OLD_ID_FUNCIONARIO_ARQUIVO",
          .cachedUpdates = true},
         {.name = "Q_Historico",
          .sql = "SELECT /*PRG #4375*/ H.ID_HISTORICO_BLOQUEIO_TRANSP, H.CODIGO_EQUIPAMENTO, H.ID_ENTIDADE,\n"
                 "       H.DATA_HISTORICO_BLOQUEIO, H.DATA_CRIACAO, H.USUARIO_CRIACAO, H.SITUACAO, H.MOTIVO,\n"
                 "       DECODE(H.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO\n"
                 "  FROM ZELVA_FIS.HISTORICO_BLOQUEIO_TRANSPORTE H\n"
                 " WHERE H.ID_ENTIDADE = :ID_ENTIDADE\n"
                 " ORDER BY H.ID_HISTORICO_BLOQUEIO_TRANSP DESC",
          .params = "ID_ENTIDADE"}},
    .dataSources = {{.name = "dsFuncionario", .dataset = "qryFuncionario"},
                    {.name = "dsFuncEmpresa", .dataset = "qryFuncEmpresa"},
                    {.name = "dsFuncDependente", .dataset = "qryFuncDependente"},
                    {.name = "dsTipoDeficiencia", .dataset = "qryTipoDeficiencia"},
                    {.name = "dsReferencias", .dataset = "qryReferencias"},
                    {.name = "dsArquivo", .dataset = "Q_Arquivo"},
                    {.name = "dsHistorico", .dataset = "Q_Historico"}},
    .controls = forms::Parts<forms::ControlDeclaration>({
        {{.name = "PageControl3", .kind = Kind::PageControl, .row = 0},

         {.name = "tsDadosPessoais", .kind = Kind::Page, .parent = "PageControl3", .caption = "Dados Pessoais", .grid = true},
         {.name = "dbeEmpresa", .parent = "tsDadosPessoais", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60, .lookup = "btnEmpresa", .charCase = ecUpperCase},
         {.name = "btnEmpresa", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 0, .column = 1},
         {.kind = Kind::Text, .parent = "tsDadosPessoais", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "RAZAO_SOCIAL_EMPRESA", .width = 260},
         {.name = "dbeReferencia", .parent = "tsDadosPessoais", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "REFERENCIA_NUMERICA", .caption = "Referência Numérica", .width = 60, .charCase = ecUpperCase, .maxLength = 6},
         {.name = "btnReferencia", .kind = Kind::Button, .parent = "tsDadosPessoais", .row = 1, .column = 1, .caption = "+", .width = 26, .hint = "Gerar próximo código  Referência Numérica"},
         {.name = "dbeFuncao", .parent = "tsDadosPessoais", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_FUNCAO", .caption = "Código Função", .width = 60, .lookup = "btnFuncao", .charCase = ecUpperCase},
         {.name = "btnFuncao", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 2, .column = 1},
         {.kind = Kind::Text, .parent = "tsDadosPessoais", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_FUNCAO", .width = 260},
         {.kind = Kind::RadioGroup, .parent = "tsDadosPessoais", .row = 0, .column = 2, .dataSource = "dsFuncionario", .field = "SITUACAO", .caption = "Situação", .width = 170, .items = "Ativo;Desligado", .values = "A;D", .rowSpan = 3, .columnSpan = 2},
         {.parent = "tsDadosPessoais", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "LOCAL_NASCIMENTO", .caption = "Local Nascimento", .width = 220, .charCase = ecUpperCase},
         {.name = "dbeUfNascimento", .parent = "tsDadosPessoais", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "UF_NASCIMENTO", .caption = "UF", .width = 36, .lookup = "btnUfNascimento", .charCase = ecUpperCase, .maxLength = 2},
         {.name = "btnUfNascimento", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 3, .column = 1},
         {.kind = Kind::RadioGroup, .parent = "tsDadosPessoais", .row = 3, .column = 2, .dataSource = "dsFuncionario", .field = "SEXO", .caption = "Sexo", .width = 170, .items = "Feminino;Masculino", .values = "F;M", .rowSpan = 3, .columnSpan = 2},
         {.name = "dbeNacionalidade", .parent = "tsDadosPessoais", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_NACIONALIDADE", .caption = "Nacionalidade", .width = 46, .lookup = "btnNacionalidade"},
         {.name = "btnNacionalidade", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 4, .column = 1},
         {.kind = Kind::Text, .parent = "tsDadosPessoais", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_NACIONALIDADE", .width = 180},
         {.parent = "tsDadosPessoais", .row = 5, .column = 1, .dataSource = "dsFuncionario", .field = "NATURALIZADO", .caption = "Naturalizado", .width = 60, .charCase = ecUpperCase},
         {.kind = Kind::DateEdit, .parent = "tsDadosPessoais", .row = 5, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_CHEGADA", .caption = "Data Chegada", .width = 100},
         {.name = "dbeEstadoCivil", .parent = "tsDadosPessoais", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_ESTADO_CIVIL", .caption = "Estado Civil", .width = 46, .lookup = "btnEstadoCivil"},
         {.name = "btnEstadoCivil", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 6, .column = 1},
         {.kind = Kind::Text, .parent = "tsDadosPessoais", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_ESTADO_CIVIL", .width = 180},
         {.kind = Kind::CheckBox, .parent = "tsDadosPessoais", .row = 7, .column = 1, .dataSource = "dsFuncionario", .field = "CASADO_BRASILEIRO", .caption = "Casado Brasileiro(a)", .values = "1;0"},
         {.parent = "tsDadosPessoais", .row = 8, .column = 1, .dataSource = "dsFuncionario", .field = "NOME_CONJUGE", .caption = "Nome Conjuge", .width = 300, .charCase = ecUpperCase},
         {.name = "dbeNomeMae", .parent = "tsDadosPessoais", .row = 9, .column = 1, .dataSource = "dsFuncionario", .field = "NOME_MAE", .caption = "Nome Mãe", .width = 300, .charCase = ecUpperCase},
         {.name = "dbeNacionalidadeMae", .parent = "tsDadosPessoais", .row = 10, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_NACIONALIDADE_MAE", .caption = "Nacionalidade", .width = 46, .lookup = "btnNacionalidadeMae"},
         {.name = "btnNacionalidadeMae", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 10, .column = 1},
         {.kind = Kind::Text, .parent = "tsDadosPessoais", .row = 10, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_NACIONALIDADE_MAE", .width = 180},
         {.parent = "tsDadosPessoais", .row = 11, .column = 1, .dataSource = "dsFuncionario", .field = "NOME_PAI", .caption = "Nome Pai", .width = 300, .charCase = ecUpperCase},
         {.name = "dbeNacionalidadePai", .parent = "tsDadosPessoais", .row = 12, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_NACIONALIDADE_PAI", .caption = "Nacionalidade", .width = 46, .lookup = "btnNacionalidadePai"},
         {.name = "btnNacionalidadePai", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 12, .column = 1},
         {.kind = Kind::Text, .parent = "tsDadosPessoais", .row = 12, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_NACIONALIDADE_PAI", .width = 180},
         {.name = "dbeCorRaca", .parent = "tsDadosPessoais", .row = 13, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_COR_RACA", .caption = "Raça", .width = 46, .lookup = "btnCorRaca"},
         {.name = "btnCorRaca", .kind = Kind::LookupButton, .parent = "tsDadosPessoais", .row = 13, .column = 1},
         {.kind = Kind::Text, .parent = "tsDadosPessoais", .row = 13, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_COR_RACA", .width = 180},
         {.name = "cbDeficiente", .kind = Kind::CheckBox, .parent = "tsDadosPessoais", .row = 6, .column = 2, .dataSource = "dsFuncionario", .field = "DEFICIENTE_FISICO", .caption = "Possui Deficiência", .values = "1;0", .columnSpan = 2},
         {.name = "cbTipoDeficiencia", .kind = Kind::LookupComboBox, .parent = "tsDadosPessoais", .row = 7, .column = 2, .dataSource = "dsFuncionario", .field = "TIPO_DEFICIENCIA", .width = 150, .columnSpan = 2},
         {.kind = Kind::DropDownList, .parent = "tsDadosPessoais", .row = 9, .column = 3, .dataSource = "dsFuncionario", .field = "GRUPO_SANGUINEO", .caption = "Grupo Sanguíneo", .width = 70, .items = ";A;A-;A+;AB;AB-;AB+;B;B-;B+;O;O-;O+"},
         {.kind = Kind::Label, .parent = "tsDadosPessoais", .row = 0, .column = 4, .caption = " Foto "},
         {.name = "imgFoto", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 1, .column = 4, .width = 150, .height = 180, .rowSpan = 8, .hint = "Duplo click para selecionar a foto"},
         {.kind = Kind::Label, .parent = "tsDadosPessoais", .row = 10, .column = 4, .caption = "Assinatura"},
         {.name = "imgAssinatura", .kind = Kind::Label, .parent = "tsDadosPessoais", .row = 11, .column = 4, .width = 220, .height = 70, .rowSpan = 4, .hint = "Duplo click para selecionar a assinatura"},

         {.name = "tsDocumentos", .kind = Kind::Page, .parent = "PageControl3", .caption = "Documentos", .grid = true},
         {.kind = Kind::Label, .parent = "tsDocumentos", .row = 0, .column = 0, .caption = "Carteira de Identidade"},
         {.kind = Kind::Text, .parent = "tsDocumentos", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "RG_INSCRICAO", .caption = "Número", .width = 140},
         {.parent = "tsDocumentos", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "ORGAO_EMISSOR_RG", .caption = "Órgão Emissor", .width = 80, .charCase = ecUpperCase},
         {.kind = Kind::DateEdit, .parent = "tsDocumentos", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_EMISSAO_RG", .caption = "Data Emissão", .width = 100},
         {.name = "dbeUfRg", .parent = "tsDocumentos", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "UF_EMISSAO_RG", .caption = "UF Emissão", .width = 36, .lookup = "btnUfRg", .charCase = ecUpperCase, .maxLength = 2},
         {.name = "btnUfRg", .kind = Kind::LookupButton, .parent = "tsDocumentos", .row = 4, .column = 1},
         {.kind = Kind::Label, .parent = "tsDocumentos", .row = 5, .column = 0, .caption = "Carteira de Trabalho"},
         {.parent = "tsDocumentos", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "NUMERO_CARTEIRA_TRABALHO", .caption = "Número", .width = 120, .charCase = ecUpperCase},
         {.parent = "tsDocumentos", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "SERIE_CARTEIRA_TRABALHO", .caption = "Série", .width = 70, .charCase = ecUpperCase},
         {.kind = Kind::DateEdit, .parent = "tsDocumentos", .row = 7, .column = 1, .dataSource = "dsFuncionario", .field = "DATA_EMISSAO_CARTEIRA", .caption = "Data Emissão", .width = 100},
         {.name = "dbeUfCarteira", .parent = "tsDocumentos", .row = 8, .column = 1, .dataSource = "dsFuncionario", .field = "UF_EMISSAO_CARTEIRA", .caption = "UF Emissão", .width = 36, .lookup = "btnUfCarteira", .charCase = ecUpperCase, .maxLength = 2},
         {.name = "btnUfCarteira", .kind = Kind::LookupButton, .parent = "tsDocumentos", .row = 8, .column = 1},
         {.kind = Kind::Label, .parent = "tsDocumentos", .row = 9, .column = 0, .caption = "Título de Eleitor"},
         {.parent = "tsDocumentos", .row = 10, .column = 1, .dataSource = "dsFuncionario", .field = "TITULO_ELEITOR", .caption = "Número", .width = 120, .charCase = ecUpperCase},
         {.parent = "tsDocumentos", .row = 10, .column = 1, .dataSource = "dsFuncionario", .field = "ZONA_TITULO_ELEITOR", .caption = "Zona", .width = 50, .charCase = ecUpperCase},
         {.parent = "tsDocumentos", .row = 10, .column = 1, .dataSource = "dsFuncionario", .field = "SECAO_TITULO_ELEITOR", .caption = "Seção", .width = 50, .charCase = ecUpperCase},
         {.name = "dbePis", .parent = "tsDocumentos", .row = 11, .column = 1, .dataSource = "dsFuncionario", .field = "NUMERO_PIS", .caption = "Pis/Pasep", .width = 120, .charCase = ecUpperCase},
         {.kind = Kind::Label, .parent = "tsDocumentos", .row = 0, .column = 2, .caption = "Certificado Reservista"},
         {.parent = "tsDocumentos", .row = 1, .column = 3, .dataSource = "dsFuncionario", .field = "NUMERO_CARTEIRA_RESERVISTA", .caption = "Número", .width = 120, .charCase = ecUpperCase},
         {.parent = "tsDocumentos", .row = 2, .column = 3, .dataSource = "dsFuncionario", .field = "CATEGORIA_RESERVISTA", .caption = "Categoria", .width = 50, .charCase = ecUpperCase},
         {.kind = Kind::Label, .parent = "tsDocumentos", .row = 3, .column = 2, .caption = "Carteira de Habilitação"},
         {.parent = "tsDocumentos", .row = 4, .column = 3, .dataSource = "dsFuncionario", .field = "CNH", .caption = "CNH", .width = 120},
         {.kind = Kind::DateEdit, .parent = "tsDocumentos", .row = 5, .column = 3, .dataSource = "dsFuncionario", .field = "DATA_VALIDADE_CNH", .caption = "Data Validade", .width = 100},
         {.kind = Kind::Label, .parent = "tsDocumentos", .row = 6, .column = 2, .caption = "FGTS"},
         {.name = "dbeBancoFgts", .parent = "tsDocumentos", .row = 7, .column = 3, .dataSource = "dsFuncionario", .field = "CODIGO_BANCO_FGTS", .caption = "Banco", .width = 46, .lookup = "btnBancoFgts"},
         {.name = "btnBancoFgts", .kind = Kind::LookupButton, .parent = "tsDocumentos", .row = 7, .column = 3},
         {.kind = Kind::Text, .parent = "tsDocumentos", .row = 7, .column = 3, .dataSource = "dsFuncionario", .field = "NOME_BANCO_FGTS", .width = 180},
         {.parent = "tsDocumentos", .row = 8, .column = 3, .dataSource = "dsFuncionario", .field = "CODIGO_AGENCIA_FGTS", .caption = "Agência", .width = 60},
         {.parent = "tsDocumentos", .row = 8, .column = 3, .dataSource = "dsFuncionario", .field = "DIGITO_AGENCIA_FGTS", .caption = "Dígito", .width = 30},
         {.parent = "tsDocumentos", .row = 9, .column = 3, .dataSource = "dsFuncionario", .field = "CONTA_FGTS", .caption = "Conta", .width = 100, .charCase = ecUpperCase},
         {.parent = "tsDocumentos", .row = 9, .column = 3, .dataSource = "dsFuncionario", .field = "DIGITO_CONTA_FGTS", .caption = "Dígito", .width = 30},
         {.kind = Kind::Label, .parent = "tsDocumentos", .row = 10, .column = 2, .caption = "Seguro"},
         {.name = "dbeSeguradora", .parent = "tsDocumentos", .row = 11, .column = 3, .dataSource = "dsFuncionario", .field = "ID_SEGURADORA", .caption = "Seguradora", .width = 46, .lookup = "btnSeguradora"},
         {.name = "btnSeguradora", .kind = Kind::LookupButton, .parent = "tsDocumentos", .row = 11, .column = 3},
         {.kind = Kind::Text, .parent = "tsDocumentos", .row = 11, .column = 3, .dataSource = "dsFuncionario", .field = "NOME_SEGURADORA", .width = 180},
         {.parent = "tsDocumentos", .row = 12, .column = 3, .dataSource = "dsFuncionario", .field = "CODIGO_SEGURO", .caption = "Código ", .width = 120},
         {.kind = Kind::DateEdit, .parent = "tsDocumentos", .row = 13, .column = 3, .dataSource = "dsFuncionario", .field = "DATA_VIGENCIA_SEGURO", .caption = "Vigência ", .width = 100},

         {.name = "tsIdentificacao", .kind = Kind::Page, .parent = "PageControl3", .caption = "Identificação", .grid = true},
         {.name = "dbeGrauInstrucao", .parent = "tsIdentificacao", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_GRAU_INSTRUCAO", .caption = "Grau Instrução", .width = 60, .lookup = "btnGrauInstrucao"},
         {.name = "btnGrauInstrucao", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 0, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 0, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_GRAU_INSTRUCAO", .width = 300},
         {.name = "dbeTipoPagamento", .parent = "tsIdentificacao", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "ID_TIPO_PAGAMENTO", .caption = "Tipo Pagamento", .width = 60, .lookup = "btnTipoPagamento"},
         {.name = "btnTipoPagamento", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 1, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 1, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_TIPO_PAGAMENTO", .width = 300},
         {.name = "dbeBanco", .parent = "tsIdentificacao", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_BANCO", .caption = "Banco", .width = 60, .lookup = "btnBanco"},
         {.name = "btnBanco", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 2, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 2, .column = 1, .dataSource = "dsFuncionario", .field = "NOME_BANCO", .width = 300},
         {.parent = "tsIdentificacao", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_AGENCIA", .caption = "Agência", .width = 70},
         {.parent = "tsIdentificacao", .row = 3, .column = 1, .dataSource = "dsFuncionario", .field = "DIGITO_AGENCIA", .caption = "Dígito", .width = 30},
         {.parent = "tsIdentificacao", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "CONTA_BANCARIA", .caption = "Conta Corrente", .width = 110},
         {.parent = "tsIdentificacao", .row = 4, .column = 1, .dataSource = "dsFuncionario", .field = "DIGITO_CONTA_BANCARIA", .caption = "Dígito", .width = 30},
         {.kind = Kind::RadioGroup, .parent = "tsIdentificacao", .row = 5, .column = 0, .dataSource = "dsFuncionario", .field = "TIPO_CONTA", .caption = "Tipo Conta", .items = "Conta Corrente;Conta Poupança;Conta Salário", .values = "C;P;S", .columnSpan = 2},
         {.name = "dbeVinculo", .parent = "tsIdentificacao", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "CODIGO_VINCULO_EMPREGATICIO", .caption = "Vínculo", .width = 60, .lookup = "btnVinculo"},
         {.name = "btnVinculo", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 6, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 6, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_VINCULO_EMPREGATICIO", .width = 300},
         {.name = "dbeCategoria", .parent = "tsIdentificacao", .row = 7, .column = 1, .dataSource = "dsFuncionario", .field = "ID_CATEGORIA_TRABALHADOR", .caption = "Categoria Trabalhador", .width = 60, .lookup = "btnCategoria"},
         {.name = "btnCategoria", .kind = Kind::LookupButton, .parent = "tsIdentificacao", .row = 7, .column = 1},
         {.kind = Kind::Text, .parent = "tsIdentificacao", .row = 7, .column = 1, .dataSource = "dsFuncionario", .field = "DESCRICAO_CATEGORIA", .width = 300}},
        PaginaDependentes("PageControl3"),
        {{.name = "tsFotos", .kind = Kind::Page, .parent = "PageControl3", .caption = "Fotos"},
         {.name = "pnlFotos", .kind = Kind::Panel, .parent = "tsFotos", .row = 0, .column = 0, .flat = true},
         {.name = "btnAdicionaFoto", .kind = Kind::Button, .parent = "tsFotos", .row = 0, .column = 1, .caption = "&Adiciona", .stacked = true, .hint = "Adiciona Arquivo"},
         {.name = "btnExcluiFoto", .kind = Kind::Button, .parent = "tsFotos", .row = 0, .column = 2, .caption = "&Exclui", .stacked = true, .hint = "Exclui Arquivo"},

         {.name = "tsReferencias", .kind = Kind::Page, .parent = "PageControl3", .caption = "Referências"},
         {.name = "dbgReferencias", .kind = Kind::Grid, .parent = "tsReferencias", .row = 0, .dataSource = "dsReferencias", .readOnly = ReadOnlyRule::Always},
         {.name = "btnAdicionaReferencia", .kind = Kind::Button, .parent = "tsReferencias", .row = 0, .column = 1, .caption = "&Adiciona", .stacked = true, .hint = "Adiciona Arquivo", .menuOf = "dbgReferencias", .shortcut = "Ins"},
         {.name = "btnAlteraReferencia", .kind = Kind::Button, .parent = "tsReferencias", .row = 0, .column = 2, .caption = "&Modifica", .stacked = true, .hint = "Altera Pedido"},
         {.name = "btnExcluiReferencia", .kind = Kind::Button, .parent = "tsReferencias", .row = 0, .column = 3, .caption = "&Exclui", .stacked = true, .hint = "Exclui Arquivo", .menuOf = "dbgReferencias", .shortcut = "Del"},

         {.name = "tsHistorico", .kind = Kind::Page, .parent = "PageControl3", .caption = "Histórico Bloqueio"},
         {.name = "lblSituacaoAtual", .kind = Kind::Text, .parent = "tsHistorico", .row = 0, .dataSource = "dsFuncionario", .field = "DESCRICAO_BLOQUEIO", .caption = "Situação Atual", .width = 160, .flat = true},
         {.name = "dbgHistorico", .kind = Kind::Grid, .parent = "tsHistorico", .row = 1, .dataSource = "dsHistorico", .readOnly = ReadOnlyRule::Always},
         {.kind = Kind::Label, .parent = "tsHistorico", .row = 2, .caption = "Empresas Permitidas"}},
        GradeEmpresasPermitidas("tsHistorico", 3, 110)}),
    .columns = forms::Parts<forms::ColumnDeclaration>({
        ColunasDependentes(320),
        {{.grid = "dbgReferencias", .field = "NOME", .caption = "Nome", .width = 220},
         {.grid = "dbgReferencias", .field = "DESCRICAO_REFERENCIA", .caption = "Referência", .width = 90},
         {.grid = "dbgReferencias", .field = "FONE1", .caption = "Telefone 1", .width = 110},
         {.grid = "dbgReferencias", .field = "FONE2", .caption = "Telefone 2", .width = 110},
         {.grid = "dbgReferencias", .field = "OBSERVACAO", .caption = "Observação", .width = 260},
         {.grid = "dbgHistorico", .field = "ID_HISTORICO_BLOQUEIO_TRANSP", .caption = "Chave Histórico", .width = 100},
         {.grid = "dbgHistorico", .field = "DATA_HISTORICO_BLOQUEIO", .caption = "Data Histórico", .width = 100, .format = "dd/mm/yyyy"},
         {.grid = "dbgHistorico", .field = "DATA_CRIACAO", .caption = "Data Criação", .width = 100, .format = "dd/mm/yyyy"},
         {.grid = "dbgHistorico", .field = "USUARIO_CRIACAO", .caption = "Usuário Criação", .width = 110},
         {.grid = "dbgHistorico", .field = "DESCRICAO_SITUACAO", .caption = "Situação", .width = 100},
         {.grid = "dbgHistorico", .field = "MOTIVO", .caption = "Motivo", .width = 300}},
        ColunasEmpresasPermitidas()}),
    .handlers = forms::Parts<forms::HandlerDeclaration>({
        {{.control = "qryFuncionario", .event = Event::OnNewRecord, .handler = "qryFuncionarioNewRecord"},
         {.control = "qryFuncionario", .event = Event::BeforePost, .handler = "qryFuncionarioBeforePost"},
         {.control = "qryReferencias", .event = Event::OnNewRecord, .handler = "qryReferenciasNewRecord"},
         {.control = "qryReferencias", .event = Event::BeforePost, .handler = "qryReferenciasBeforePost"},
         {.control = "dbePis", .event = Event::Exit, .handler = "dbePisExit"},
         {.control = "btnReferencia", .event = Event::Click, .handler = "btnReferenciaClick"},
         {.control = "cbDeficiente", .event = Event::Click, .handler = "cbDeficienteClick"}},
        EventosDependentes(),
        EventosEmpresasPermitidas(),
        {{.control = "btnAdicionaReferencia", .event = Event::Click, .handler = "btnAdicionaReferenciaClick"},
         {.control = "btnAlteraReferencia", .event = Event::Click, .handler = "btnAlteraReferenciaClick"},
         {.control = "dbgReferencias", .event = Event::DblClick, .handler = "btnAlteraReferenciaClick"},
         {.control = "btnExcluiReferencia", .event = Event::Click, .handler = "btnExcluiReferenciaClick"},
         {.control = "btnAdicionaFoto", .event = Event::Click, .handler = "btnAdicionaFotoClick"},
         {.control = "btnExcluiFoto", .event = Event::Click, .handler = "btnExcluiFotoClick"}}}),
    // A reference goes with no question, as it always did.
    .satellites = forms::Parts<forms::SatelliteDeclaration>({
        SatelitesFuncionario(),
        {{.dataset = "qryReferencias", .key = "ID_FUNCIONARIO_REFERENCIA", .sequence = "ZELVA_RH.SQ_FUNCIONARIO_REFERENCIA",
          .master = "dsFuncionario", .masterKey = "CODIGO_FUNCIONARIO"}}}),
    };
    // The reference list depends on the worker through CODIGO_FUNCIONARIO, as its satellite entry
    // states, and its key comes from a sequence. Its updates and deletes find the row by the OLD_
    // key. DESCRICAO_REFERENCIA is worked out by the SELECT and is absent from the write
    // statements.
    return d;
}
// clang-format on

namespace {

namespace pf = pesquisa_funcionario;
namespace cf = checagem_funcionario;

}  // namespace

// The order of steps matters. The builder must run before a control or dataset is touched, since
// it fills the members; look-ups and list events are tied before the data is opened; and the row
// is opened last, because an empty result starts an insert at once and that runs
// qryFuncionarioNewRecord.
TF_Entidade2_Terceiro::TF_Entidade2_Terceiro(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Terceiro, "F_Entidade2_Terceiro", QStringLiteral("Terceiro"), parent)
{
    F_Entidade2_Terceiro = this;
    // Members listed here belong to this class; those shared with the employee's form come from
    // funcionario::Partes. A name used in the declaration is paired with its member by spelling,
    // so a rename has to be made on both sides.
    forms::FormBuilder(DeclaracaoTerceiro())
        .Build(*this,
               {ZELVA_MEMBER(qryTipoDeficiencia),
                ZELVA_MEMBER(dsTipoDeficiencia),
                ZELVA_MEMBER(qryReferencias),
                ZELVA_MEMBER(updReferencias),
                ZELVA_MEMBER(dsReferencias),
                ZELVA_MEMBER(Upd_Arquivo),
                ZELVA_MEMBER(Q_Historico),
                ZELVA_MEMBER(dsHistorico),
                ZELVA_MEMBER(PageControl3),
                ZELVA_MEMBER(tsDadosPessoais),
                ZELVA_MEMBER(tsFotos),
                ZELVA_MEMBER(tsReferencias),
                ZELVA_MEMBER(tsHistorico),
                ZELVA_MEMBER(dbeUfNascimento),
                ZELVA_MEMBER(btnUfNascimento),
                ZELVA_MEMBER(dbeNacionalidade),
                ZELVA_MEMBER(btnNacionalidade),
                ZELVA_MEMBER(dbeEstadoCivil),
                ZELVA_MEMBER(btnEstadoCivil),
                ZELVA_MEMBER(dbeNomeMae),
                ZELVA_MEMBER(dbeNacionalidadeMae),
                ZELVA_MEMBER(btnNacionalidadeMae),
                ZELVA_MEMBER(dbeNacionalidadePai),
                ZELVA_MEMBER(btnNacionalidadePai),
                ZELVA_MEMBER(dbeCorRaca),
                ZELVA_MEMBER(btnCorRaca),
                ZELVA_MEMBER(cbDeficiente),
                ZELVA_MEMBER(cbTipoDeficiencia),
                ZELVA_MEMBER(dbeUfCarteira),
                ZELVA_MEMBER(btnUfCarteira),
                ZELVA_MEMBER(pnlFotos),
                ZELVA_MEMBER(btnAdicionaFoto),
                ZELVA_MEMBER(btnExcluiFoto),
                ZELVA_MEMBER(dbgReferencias),
                ZELVA_MEMBER(btnAdicionaReferencia),
                ZELVA_MEMBER(btnAlteraReferencia),
                ZELVA_MEMBER(btnExcluiReferencia),
                ZELVA_MEMBER(lblSituacaoAtual),
                ZELVA_MEMBER(dbgHistorico),
                ZELVA_MEMBER(qryReferenciasNewRecord),
                ZELVA_MEMBER(qryReferenciasBeforePost),
                ZELVA_MEMBER(cbDeficienteClick),
                ZELVA_MEMBER(btnAdicionaReferenciaClick),
                ZELVA_MEMBER(btnAlteraReferenciaClick),
                ZELVA_MEMBER(btnExcluiReferenciaClick),
                ZELVA_MEMBER(btnAdicionaFotoClick),
                ZELVA_MEMBER(btnExcluiFotoClick)},
               funcionario::Partes(*this));
    // Gives spare height to the pages. The cast is unchecked and relies on the form's top layout
    // being a vertical box with PageControl3 directly in it.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(PageControl3, 100);
    setDesignSize(QSize(860, 640));

    // The pictures as a grid of thumbnails, two across.
    lstFotos = new QListWidget(pnlFotos);
    lstFotos->setObjectName(QStringLiteral("lstFotos"));
    lstFotos->setViewMode(QListView::IconMode);
    // A thumbnail of 220 by 220 in a cell of 250 by 260 leaves 40 pixels of height for the file
    // name. Two cells take 500 pixels across, and the minimum width of 530 below leaves 30 for the
    // frame and scroll bar.
    lstFotos->setIconSize(QSize(220, 220));
    lstFotos->setGridSize(QSize(250, 260));
    lstFotos->setResizeMode(QListView::Adjust);
    lstFotos->setMovement(QListView::Static);
    lstFotos->setToolTip(QStringLiteral("Duplo click para abrir a foto"));
    lstFotos->setMinimumSize(530, 500);
    pnlFotos->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A widget takes a single layout in Qt, so one already set on the panel is reused and a new
    // one made only where there is none. The cast expects that existing layout to be a box layout.
    auto* fotos = pnlFotos->layout() ? static_cast<QBoxLayout*>(pnlFotos->layout()) : new QVBoxLayout(pnlFotos);
    fotos->setContentsMargins(0, 0, 0, 0);
    fotos->addWidget(lstFotos);
    // The clicked item passed by the signal is dropped; lstFotosDblClick works on the list's
    // current item, which the click has just set.
    ConnectHandler(lstFotos, &QListWidget::itemDoubleClicked, this, [this] { lstFotosDblClick(); });

    // Both pictures are plain labels, which have no double-click signal. The event filter
    // installed here brings their mouse events to eventFilter, where the double click is picked
    // out.
    for (QLabel* imagem : {imgFoto, imgAssinatura}) {
        imagem->setFrameShape(QFrame::StyledPanel);
        imagem->setAlignment(Qt::AlignCenter);
        imagem->installEventFilter(this);
    }
    QFont negrito = lblSituacaoAtual->font();
    negrito.setBold(true);
    lblSituacaoAtual->setFont(negrito);
    lblSituacaoAtual->setStyleSheet(QStringLiteral("color: navy;"));
    // The combo box stores the number and shows the text: a row with TIPO_DEFICIENCIA 3 reads
    // "Visual". The choices come from the fixed six-row query, not from a table.
    cbTipoDeficiencia->SetListSource(&dsTipoDeficiencia);
    cbTipoDeficiencia->SetKeyField(QStringLiteral("TIPO_DEFICIENCIA"));
    cbTipoDeficiencia->SetListField(QStringLiteral("DESCRICAO"));

    // The settings are read once for each form built, so a change made meanwhile is not seen by a
    // form already open. Payroll counts as used when the value is exactly 1. The other two are
    // kept as text for the rules applied before post.
    m_usaFolha = PegaConfiguracao(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO")).toInt() == 1;
    m_regraCodigoRe = PegaConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString();
    m_funcaoMotorista = PegaConfiguracao(QStringLiteral("CODIGO_FUNCAO_MOTORISTA")).toString();
    ligaPesquisas();
    // Moving in or reloading one of these four lists recomputes the buttons. The blocking history
    // is left out because no button depends on its rows.
    for (TDataSource* lista : {&dsFuncEmpresa, &dsFuncDependente, &dsReferencias, &dsArquivo})
        lista->OnDataChange = [this](TDataSource&, TField*) { habilitaExclusoes(); };
    defineRegistro(qryFuncionario, dsFuncionario);
    // The page is chosen before the signal is connected. The other way round, a change of page
    // would run PageControl3Change, and with it the photo and FPAS steps, before the worker's row
    // has been opened.
    PageControl3->setCurrentWidget(tsDadosPessoais);
    ConnectHandler(PageControl3, &QTabWidget::currentChanged, this, [this] { PageControl3Change(); });
    // Opened ahead of the worker's row, so that the combo box has its list by the time a stored
    // type has to be shown.
    qryTipoDeficiencia.Open();
    // The form is reached from an entity, so the row is sought by the entity's id, and company and
    // RE code are passed as zero.
    AbreQuery(0, 0, idEntidade());
    // A click of "&Grava" on an entity without the role writes its first
    // record, as the other roles' forms do.
    if (qryFuncionario.IsEmpty())
        qryFuncionario.Insert();
    // One reference dialog serves both adding and changing for the life of this form. It shares
    // dsReferencias, so it works on the row of the list shown here.
    F_Referencias = std::make_unique<TF_Entidade2_Funcionario_Referencias>(dsReferencias);
}

TF_Entidade2_Terceiro::~TF_Entidade2_Terceiro()
{
    // The test guards a newer form. If form A is built, then form B, the global points to B;
    // destroying A must leave it there, while destroying B clears it.
    if (F_Entidade2_Terceiro == this)
        F_Entidade2_Terceiro = nullptr;
}

// This is the entity's code, read from the entity detail. The photos are stored and read under it,
// whereas references, dependents and permitted companies use CodigoFuncionario().
double TF_Entidade2_Terceiro::codigoEntidade() const
{
    return Detalhe.qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat();
}

// Ties each code edit to its search button and to the look-up that fills the description. All of
// them write to the one worker row, so they need the members set by the builder. It runs once; a
// second call would tie the same controls again.
void TF_Entidade2_Terceiro::ligaPesquisas()
{
    TQuery& r = qryFuncionario;
    LigaCampoPesquisa(r, pf::kEmpresa, dbeEmpresa, btnEmpresa, [this] {
        // The payroll code FPAS follows the company. With payroll in use and the row in edit, a
        // new company replaces the code and its description, or empties both when the company has
        // none. This differs from propoeFpas, which fills an empty code and leaves a given one
        // alone.
        if (m_usaFolha && emEdicao()) {
            const auto fpas = cf::FpasDaEmpresa(campo("CODIGO_EMPRESA").AsFloat());
            cf::PoeValor(campo("CODIGO_FPAS"), fpas.empty() ? QVariant() : fpas[0]);
            cf::PoeValor(campo("DESCRICAO_FPAS"), fpas.empty() ? QVariant() : fpas[1]);
        }
    });
    LigaCampoPesquisa(r, pf::kFuncao, dbeFuncao, btnFuncao);
    LigaCampoPesquisa(r, pf::kUfNascimento, dbeUfNascimento, btnUfNascimento);
    LigaCampoPesquisa(r, pf::kNacionalidade, dbeNacionalidade, btnNacionalidade);
    LigaCampoPesquisa(r, pf::kNacionalidadeMae, dbeNacionalidadeMae, btnNacionalidadeMae);
    LigaCampoPesquisa(r, pf::kNacionalidadePai, dbeNacionalidadePai, btnNacionalidadePai);
    LigaCampoPesquisa(r, pf::kEstadoCivil, dbeEstadoCivil, btnEstadoCivil);
    LigaCampoPesquisa(r, pf::kCorRaca, dbeCorRaca, btnCorRaca);
    LigaCampoPesquisa(r, pf::kUfRg, dbeUfRg, btnUfRg);
    LigaCampoPesquisa(r, pf::kUfCarteira, dbeUfCarteira, btnUfCarteira);
    LigaCampoPesquisa(r, pf::kSeguradora, dbeSeguradora, btnSeguradora);
    // The payroll look-ups of the pages this form has.
    for (const pf::PesquisaFolha& p : pf::pesquisasFolha())
        if (auto* edit = findChild<TDBEdit*>(QString::fromLatin1(p.edit)))
            LigaCampoPesquisa(r, p.campo, edit, findChild<LookupButton*>(QString::fromLatin1(p.botao)));
}

// The form's own entry for opening a worker; the work is done by abreFuncionario, which takes the
// same three keys.
void TF_Entidade2_Terceiro::AbreQuery(double codigoEmpresa, double codigoRe, double id)
{
    abreFuncionario(codigoEmpresa, codigoRe, id);
}

// The two lists have different keys: references go by the worker's number, the blocking history by
// the entity's id. It must therefore run again once a new worker has received its number, as
// B_GravaClick and gravaAntesDeSatelite do.
void TF_Entidade2_Terceiro::AtualizaReferencias()
{
    ReabreQuery(qryReferencias, {{QStringLiteral("CODIGO_FUNCIONARIO"), CodigoFuncionario()}});
    ReabreQuery(Q_Historico, {{QStringLiteral("ID_ENTIDADE"), idEntidade()}});
}

void TF_Entidade2_Terceiro::AtualizaParametros()
{
    PageControl3->setCurrentIndex(0);
    auto& entidade = Detalhe.qryEntidade;
    // A new row may still be without a number, since that can be assigned as late as the post, so
    // the title then comes from the entity. A stored row shows its own number and name.
    if (qryFuncionario.State() == dsInsert)
        setWindowTitle(QStringLiteral("Terceiro: ") + entidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString()
                       + QStringLiteral(" - ") + entidade.FieldByName(QStringLiteral("NOME")).AsString());
    else
        setWindowTitle(QStringLiteral("Terceiro: ") + campo("CODIGO_FUNCIONARIO").AsString() + QStringLiteral(" - ")
                       + campo("NOME").AsString());
    // The combo box list is reopened before its visibility is settled from the check box of the
    // row now shown.
    ReabreQuery(qryTipoDeficiencia, {});
    mostraDeficiencia();
}

void TF_Entidade2_Terceiro::FormShow()
{
    PageControl3->setCurrentWidget(tsDadosPessoais);
    // Called by hand because Qt sends no page change signal when the first page is already the
    // current one, as it is after construction. Without this the photo would not be loaded on the
    // first show.
    PageControl3Change();
    AtualizaParametros();
    // Recorded once here and used further down, after the base class has run, to decide on the
    // company field.
    const bool novo = qryFuncionario.IsEmpty() || qryFuncionario.State() == dsInsert;
    AtualizaReferencias();
    TF_Entidade2_Papel::FormShow();
    // The company can be chosen while the worker is new and is locked once the row exists. This
    // comes after the base FormShow, so that this form has the last word on the field's state.
    HabilitaEdicaoControle(dbeEmpresa, novo ? 1 : 0);
    btnEmpresa->setEnabled(novo && Editavel());
    habilitaExclusoes();
    // isVisibleTo asks whether the edit would be visible if this form were, so it answers properly
    // even while the form is still being shown. It keeps the focus from going to an edit on a
    // hidden page.
    if (novo && dbeEmpresa->isVisibleTo(this))
        dbeEmpresa->setFocus();
}

// Does the work of the page that has just come to the front. The personal page reloads the
// pictures and proposes the FPAS on every visit. The photos are fetched on the first visit to
// their page only, because their bytes are read with the rows; an open Q_Arquivo marks that as
// done.
void TF_Entidade2_Terceiro::PageControl3Change()
{
    QWidget* aba = PageControl3->currentWidget();
    if (aba == tsDadosPessoais) {
        CarregaFoto();
        propoeFpas();
    } else if (aba == tsFotos && !Q_Arquivo.Active()) {
        abreFotos();
    }
}

// Fills in the FPAS of the company when the worker has none. A code of blanks counts as none,
// because the text is trimmed before the test; a code already given is kept.
void TF_Entidade2_Terceiro::propoeFpas()
{
    if (qryFuncionario.IsEmpty() || !campo("CODIGO_FPAS").AsString().trimmed().isEmpty())
        return;
    const auto fpas = cf::FpasDaEmpresa(campo("CODIGO_EMPRESA").AsFloat());
    // Both tests come before the row is put into edit, so a company without FPAS or a read-only
    // form leaves the row untouched.
    if (fpas.empty() || !Editavel())
        return;
    // A row being browsed must enter edit before its fields can be set. A row already in insert or
    // edit keeps its state, and with it the user's pending changes. Merely showing the first page
    // can thus leave the row in edit.
    if (qryFuncionario.State() == dsBrowse)
        qryFuncionario.Edit();
    // fpas holds the code at 0 and the description at 1, the same order used by the company
    // look-up. Both are set together, so the text shown matches the code.
    campo("CODIGO_FPAS").SetValue(fpas[0]);
    campo("DESCRICAO_FPAS").SetValue(fpas[1]);
}

// The visibility follows the check box as it stands on screen, not the field, so it changes with
// the click before the row is posted. No field is altered here.
void TF_Entidade2_Terceiro::mostraDeficiencia() { cbTipoDeficiencia->setVisible(cbDeficiente->isChecked()); }

void TF_Entidade2_Terceiro::cbDeficienteClick() { mostraDeficiencia(); }

// Sets the buttons that act on an existing row of a list: each needs an editable form and a
// current row. The buttons for adding are not handled here, since they need no row. The delete
// handlers for references and photos read the enabled state again, so what is decided here also
// governs them.
void TF_Entidade2_Terceiro::habilitaExclusoes()
{
    // Active is tested first, so a list not opened yet counts as having no row. This is the state
    // of the photos until their page is visited, and btnExcluiFoto stays disabled until then.
    auto temLinha = [](const TQuery& q) { return q.Active() && !q.IsEmpty(); };
    const bool editavel = Editavel();
    btnExcluiEmpresa->setEnabled(editavel && temLinha(qryFuncEmpresa));
    btnModificaDependente->setEnabled(editavel && temLinha(qryFuncDependente));
    btnExcluiDependente->setEnabled(editavel && temLinha(qryFuncDependente));
    btnAlteraReferencia->setEnabled(editavel && temLinha(qryReferencias));
    btnExcluiReferencia->setEnabled(editavel && temLinha(qryReferencias));
    btnExcluiFoto->setEnabled(editavel && temLinha(Q_Arquivo));
}

// Takes the id and the name over from the entity. The row must already be in insert or edit, as
// nothing here starts one.
void TF_Entidade2_Terceiro::copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade)
{
    campo("ID_ENTIDADE").SetAsInteger(entidade.ID);
    campo("NOME").SetAsString(entidade.Nome);
}

// Fills a new worker row from the entity. It runs on the insert, including the one made in the
// constructor, so it may rely on the entity detail but not on the form being visible.
void TF_Entidade2_Terceiro::qryFuncionarioNewRecord(TQuery&)
{
    // Holds the bound controls still for the whole handler, so they follow the finished row and
    // not each of the many assignments. The destructor releases them on any way out, an exception
    // included.
    const SemControles semControles(qryFuncionario);
    TQuery& e = Detalhe.qryEntidade;
    setWindowTitle(QStringLiteral("Terceiro: ") + e.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString()
                   + QStringLiteral(" - ") + e.FieldByName(QStringLiteral("NOME")).AsString());
    // The identity card stays the entity's: it shows once the row is read.
    cf::PadroesNovoRegistro(qryFuncionario, e, QStringLiteral("TR"), false);
    // These eight flags start at 0 so that a new worker is stored with a definite "no" and not
    // with null. They have no control on this form's own pages, so the user would not be able to
    // fill them in there.
    for (const char* c : {"VISUALIZA_PEDIDOS_USUARIO", "PERMITE_ALTERAR_DATA_IMPRESSA", "CANCELAR_ORDEM_COMPRA_GADO",
                          "CTE_PERMITIR_FATURAR", "PERMITE_INCLUIR_AGENTE", "CONTRIBUI_SINDICAL",
                          "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA"})
        campo(c).SetAsInteger(0);
    // The entity's id serves as the worker's number when cf::TemRegistro finds none for it: entity
    // 500 becomes worker 500. Otherwise the field stays null, and qryFuncionarioBeforePost takes
    // the next number.
    if (!cf::TemRegistro(idEntidade()))
        campo("CODIGO_FUNCIONARIO").SetAsFloat(idEntidade());
}

// Last step before the worker is written: gives missing numbers, then runs the shared rules in
// order. A rule that refuses is handed the control to put right.
void TF_Entidade2_Terceiro::qryFuncionarioBeforePost(TQuery& q)
{
    const SemControles semControles(qryFuncionario);
    const bool novo = q.State() == dsInsert;
    // The number is settled first because the RE code below may be derived from it. A number
    // already set, by the new-record step or otherwise, is kept; a row being changed is not
    // renumbered.
    if (novo && campo("CODIGO_FUNCIONARIO").IsNull())
        campo("CODIGO_FUNCIONARIO").SetAsFloat(cf::ProximoCodigoFuncionario());
    // Written at insert by the employee's rule, so the row is read back by
    // its number like any other.
    if (novo && campo("CODIGO_RE").IsNull())
        cf::PoeValor(campo("CODIGO_RE"), cf::ProximoCodigoRe(m_regraCodigoRe, campo("CODIGO_FUNCIONARIO").Value(), {}));
    // The company and reference checks point to dbeEmpresa, which sits on the personal page, so
    // that page is brought to the front before they run. If another page was showing, the change
    // also runs PageControl3Change, which may propose the FPAS on the very row about to be posted.
    auto naPrimeiraAba = [this] { PageControl3->setCurrentWidget(tsDadosPessoais); };
    if (novo) {
        naPrimeiraAba();
        // Checked for a new worker only; on a stored one the company field is locked, so its
        // answer could not have changed through this form.
        cf::MesmaEmpresa(q, true, dbeEmpresa);
    }
    naPrimeiraAba();
    cf::ReferenciaNumerica(q, dbeEmpresa);
    // The driver's function comes from the settings read in the constructor, so this rule can
    // compare it with the function chosen in the row.
    cf::DadosMotorista(q, m_funcaoMotorista, false);
    cf::LimpaDependentes(q);
    cf::ResolveChaves(q);
    cf::Deficiencia(q, cbTipoDeficiencia);
    cf::Pis(q, dbePis);
    cf::CancelarOrdemCompraGado(q);
    // The mother's name is required when the entity's CPF or CNPJ is found among the owners. The
    // empty-field test stands first, so the owner query runs only when the name is missing.
    if (CampoVazio(campo("NOME_MAE")) && ligadoAProprietario())
        cf::Recusa(QStringLiteral("É Necessário Informar o Nome da Mãe!"), mtError, dbeNomeMae);
    cf::Seguradora(q, dbeSeguradora);
}

// Tells whether the entity's CPF or CNPJ is registered as an owner. It decides two demands: the
// mother's name before a post and the kinds of reference when the form closes.
bool TF_Entidade2_Terceiro::ligadoAProprietario()
{
    TQuery& proprietario = Detalhe.Q_Proprietario;
    // The query belongs to the entity detail and is shared with it, so its former result is
    // replaced here and the new one stays open. It must be closed before the parameter changes, or
    // Open would not run it for the present document.
    proprietario.Close();
    proprietario.ParamByName(QStringLiteral("CPF_CNPJ"))
        .SetAsString(Detalhe.qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
    proprietario.Open();
    return !proprietario.IsEmpty();
}

void TF_Entidade2_Terceiro::B_GravaClick()
{
    // A refused save leaves the form open and as it was, with the company still open to change.
    if (!GravaDados())
        return;
    // The save may have given a new worker its number, so the lists are read under it. The company
    // is then locked, as FormShow does for a stored row, before the form closes with mrOk.
    AtualizaReferencias();
    HabilitaEdicaoControle(dbeEmpresa, 0);
    btnEmpresa->setEnabled(false);
    SetModalResult(mrOk);
}

// The gate before a list row or picture is added or changed: a pending worker is written first,
// since those rows carry its number. On false the caller must stop. The button is the one pressed;
// the pictures have none and pass null.
bool TF_Entidade2_Terceiro::gravaAntesDeSatelite(QWidget* botao)
{
    // Taken before PortaoSatelite, because saving ends the edit and afterwards there would be no
    // telling that something was written.
    const bool gravava = emEdicao();
    if (!PortaoSatelite(botao))
        return false;
    // The references of a worker written just now are its own from here on.
    if (gravava)
        AtualizaReferencias();
    return true;
}

void TF_Entidade2_Terceiro::FormClose(TCloseAction& Action)
{
    // The base class decides first and may set caNone, for instance to keep the form open. The
    // reference check and the return to the first page then have to wait until the form really
    // closes.
    TF_Entidade2_Papel::FormClose(Action);
    if (Action == caNone)
        return;
    // This warns but does not hold the form back: Action is left as the base class set it.
    VerificaReferencias();
    PageControl3->setCurrentIndex(0);
}

// For a worker linked to an owner, names the kinds of reference that are missing, personal or
// commercial. Other workers need none, so the list is not even read.
void TF_Entidade2_Terceiro::VerificaReferencias()
{
    if (!ligadoAProprietario())
        return;
    bool pessoal = false;
    bool comercial = false;
    // The walk moves no control: the list and its buttons hear of it once.
    const SemControles semControles(qryReferencias);
    // Stops as soon as both kinds have been seen: with rows P, P, C, C the fourth is not looked
    // at. A kind found stays found through the ||. With two P rows the loop runs to the end and
    // leaves comercial false, which yields a message for the commercial one. An empty list leaves
    // both false.
    for (qryReferencias.First(); !qryReferencias.Eof() && !(pessoal && comercial); qryReferencias.Next()) {
        const QString tipo = qryReferencias.FieldByName(QStringLiteral("REFERENCIA")).AsString();
        pessoal = pessoal || tipo == u"P";
        comercial = comercial || tipo == u"C";
    }
    for (const QString& mensagem : ReferenciasQueFaltam(pessoal, comercial))
        MessageDlg(mensagem, mtError, {mbOK});
}

// Proposes the next free numeric reference for the worker. It is put in the field alone; the
// database receives it when the worker is saved.
void TF_Entidade2_Terceiro::btnReferenciaClick()
{
    TQuery guardadas(QStringLiteral("Data_Base"));
    // Gathers the references in use across the whole table, without nulls and in ascending order.
    // With none stored, ProximaReferenciaNumerica receives an empty list.
    guardadas.SQL.Add(
        QStringLiteral("SELECT /*PRG #4375*/ REFERENCIA_NUMERICA FROM ZELVA_RH.FUNCIONARIO"
                       " WHERE REFERENCIA_NUMERICA IS NOT NULL ORDER BY REFERENCIA_NUMERICA"));
    guardadas.Open();
    std::vector<long long> valores;
    // The field is looked up once, outside the loop. The reference stays good while the query is
    // open, and its value follows the current row.
    TField& valor = guardadas.FieldByName(QStringLiteral("REFERENCIA_NUMERICA"));
    for (; !guardadas.Eof(); guardadas.Next())
        valores.push_back(valor.AsLargeInt());
    // Setting a field needs a row in insert or edit. From browse, an entity without the role gets
    // a new row and a stored worker enters edit; a row already being worked on is left as it is.
    if (qryFuncionario.State() == dsBrowse) {
        if (qryFuncionario.IsEmpty())
            qryFuncionario.Insert();
        else
            qryFuncionario.Edit();
    }
    campo("REFERENCIA_NUMERICA").SetAsInteger(ProximaReferenciaNumerica(valores));
    if (dbeReferencia->isVisibleTo(this))
        dbeReferencia->setFocus();
}

bool TF_Entidade2_Terceiro::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on one of the two pictures is handled and goes no further. Everything else
    // must reach the base class, or filters installed there would stop working.
    return CliqueDuploNaFoto(
               watched, event, imgFoto, imgAssinatura, [this] { imgFotoDblClick(); },
               [this] { imgAssinaturaDblClick(); })
           || TF_Entidade2_Papel::eventFilter(watched, event);
}

void TF_Entidade2_Terceiro::imgFotoDblClick()
{
    // Null stands for the missing button. The worker has to be stored first, because the picture
    // is kept under its number.
    if (!gravaAntesDeSatelite(nullptr))
        return;
    // CodigoFuncionario is read after the gate, when a new worker already has its number. A
    // cancelled choice returns false and spares the reload.
    if (EscolheFotoFuncionario(CodigoFuncionario()))
        CarregaFoto();
}

void TF_Entidade2_Terceiro::imgAssinaturaDblClick()
{
    // Same path as the photo: write the worker, choose, reload. CarregaFoto serves both pictures,
    // so there is no separate reload for the signature.
    if (!gravaAntesDeSatelite(nullptr))
        return;
    if (EscolheAssinaturaFuncionario(CodigoFuncionario()))
        CarregaFoto();
}

void TF_Entidade2_Terceiro::btnAdicionaDependenteClick()
{
    // The number is read after the gate has passed, since a new worker may receive it there. The
    // callback gets the key of the dependent, so that the grid is refreshed with that row in view.
    if (gravaAntesDeSatelite(btnAdicionaDependente))
        AdicionaDependente(this, int(CodigoFuncionario()), [this](int chave) { AtualizaGridDependente(chave); });
}

void TF_Entidade2_Terceiro::btnModificaDependenteClick()
{
    // The query is passed along as well, because the dependent to change is the row the grid
    // stands on.
    if (gravaAntesDeSatelite(btnModificaDependente))
        ModificaDependente(this, int(CodigoFuncionario()), qryFuncDependente,
                           [this](int chave) { AtualizaGridDependente(chave); });
}

void TF_Entidade2_Terceiro::btnAdicionaEmpresaClick()
{
    // Works like the dependents: gate first, then the worker's number, then a callback that
    // refreshes the company grid by key.
    if (gravaAntesDeSatelite(btnAdicionaEmpresa))
        AdicionaEmpresaPermitida(this, int(CodigoFuncionario()), [this](int chave) { AtualizaGridEmpresa(chave); });
}

void TF_Entidade2_Terceiro::btnAdicionaReferenciaClick()
{
    // The worker is written and its role registered first: a reference of
    // a row the form cannot read back would be lost to the list.
    if (!gravaAntesDeSatelite(btnAdicionaReferencia))
        return;
    F_Referencias->NovoRegistro(qryReferencias);
    // The list is read again whether the dialog was confirmed or cancelled, so it shows what the
    // database holds and no half-made row stays behind.
    AtualizaReferencias();
}

void TF_Entidade2_Terceiro::btnAlteraReferenciaClick()
{
    // The empty test stands first, so pressing the button or double-clicking an empty grid does
    // not write the worker for nothing.
    if (qryReferencias.IsEmpty() || !gravaAntesDeSatelite(btnAlteraReferencia))
        return;
    F_Referencias->AlteraRegistro(qryReferencias);
    AtualizaReferencias();
}

void TF_Entidade2_Terceiro::btnExcluiReferenciaClick()
{
    // The Del key reaches this through the grid's menu, so the handler checks the button's state
    // itself. A read-only form or an empty list ends here.
    if (!btnExcluiReferencia->isEnabled())
        return;
    // A row half edited is given up before the delete. Cancelling an insert can leave the list
    // empty, which is why emptiness is tested after it and not before.
    if (qryReferencias.State() == dsEdit || qryReferencias.State() == dsInsert)
        qryReferencias.Cancel();
    if (qryReferencias.IsEmpty())
        return;
    // The dataset caches its updates: Delete takes the row out of the local list, ApplyUpdates
    // sends the statement to the database, and CommitUpdates clears the cache. Without the second
    // step the row would be back at the next reading.
    qryReferencias.Delete();
    qryReferencias.ApplyUpdates();
    qryReferencias.CommitUpdates();
}

void TF_Entidade2_Terceiro::qryReferenciasNewRecord(TQuery& q)
{
    // A new reference starts as personal, so the type is set even when the user does not touch it.
    q.FieldByName(QStringLiteral("REFERENCIA")).SetAsString(QStringLiteral("P"));
}

void TF_Entidade2_Terceiro::qryReferenciasBeforePost(TQuery& q)
{
    // Repeats the DECODE of the query's SELECT, where P gives "Pessoal" and anything else
    // "Comercial". The database works the text out only when read, so this keeps the grid right
    // for a row just changed from P to C. The two must be altered together.
    q.FieldByName(QStringLiteral("DESCRICAO_REFERENCIA"))
        .SetAsString(q.FieldByName(QStringLiteral("REFERENCIA")).AsString() == u"P" ? QStringLiteral("Pessoal")
                                                                                    : QStringLiteral("Comercial"));
}

// Reads the photos under the entity's code and rebuilds the thumbnails. It is also the way back to
// a correct list after adding or deleting, as both end here.
void TF_Entidade2_Terceiro::abreFotos()
{
    ReabreQuery(Q_Arquivo, {{QStringLiteral("ID_FUNCIONARIO"), codigoEntidade()}});
    mostraFotos();
}

void TF_Entidade2_Terceiro::mostraFotos()
{
    // Clearing deletes the old items, so a pointer taken from currentItem before this call must
    // not be used afterwards.
    lstFotos->clear();
    // The walk leaves the query past its last row. For that reason opening and deleting find their
    // row by key and do not trust the cursor.
    for (Q_Arquivo.First(); !Q_Arquivo.Eof(); Q_Arquivo.Next()) {
        const QPixmap imagem = ImagemGuardada(Q_Arquivo.FieldByName(QStringLiteral("ARQUIVO")).AsBytes());
        // Proportions are kept within 220 by 220: a picture of 1000 by 500 becomes 220 by 110. If
        // ImagemGuardada gives a null pixmap, the item still appears with its name and no image,
        // so it can be selected and deleted. Passing lstFotos adds the item and makes the list its
        // owner.
        auto* item = new QListWidgetItem(
            QIcon(imagem.scaled(lstFotos->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)),
            Q_Arquivo.FieldByName(QStringLiteral("DESCRICAO")).AsString(), lstFotos);
        // The row's key travels with the item, hidden from view. It links the thumbnail to its
        // record even where two files have the same name.
        item->setData(Qt::UserRole, Q_Arquivo.FieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).Value());
    }
    // A first item is selected so that deleting has a current item without a prior click; an empty
    // list has none.
    if (lstFotos->count() > 0)
        lstFotos->setCurrentRow(0);
}

void TF_Entidade2_Terceiro::btnAdicionaFotoClick()
{
    if (!gravaAntesDeSatelite(btnAdicionaFoto))
        return;
    TOpenDialog dialogo;
    dialogo.Filter = QStringLiteral(
        "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg;|TeeChart (JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|"
        "Bitmap (*.bmp)|*.bmp");
    if (!dialogo.Execute())
        return;
    // The bare name is stored, without the folder: C:/fotos/ana.jpg becomes ana.jpg. The ending
    // must stay on it, because the query of Q_Arquivo picks the pictures by the end of DESCRICAO.
    const QString nome = QFileInfo(dialogo.FileName).fileName();
    if (nome.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral(" Arquivo inválido! "), mtError, {mbOK});
        return;
    }
    // A row can be inserted only in an open query, and the photos are otherwise opened on the
    // first visit to their page.
    if (!Q_Arquivo.Active())
        abreFotos();
    try {
        // The key comes from the sequence and the date from the server, so neither depends on this
        // machine. The file is read into the field before Post; if that fails, no row has been
        // posted. ApplyUpdates writes the row, and CommitUpdates clears the cache.
        Q_Arquivo.Insert();
        Q_Arquivo.FieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_RH.SQ_FUNCIONARIO_ARQUIVO")));
        Q_Arquivo.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(nome);
        Q_Arquivo.FieldByName(QStringLiteral("ID_FUNCIONARIO")).SetAsFloat(codigoEntidade());
        Q_Arquivo.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsFloat(PegaDataServidor());
        CarregaImagemCampo(Q_Arquivo, QStringLiteral("ARQUIVO"), dialogo.FileName);
        Q_Arquivo.Post();
        Q_Arquivo.ApplyUpdates();
        Q_Arquivo.CommitUpdates();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // The failure can come at two points. Before Post the row is still in insert and has to be
        // cancelled; during ApplyUpdates it is already posted locally, and CancelUpdates removes
        // it from the cache.
        if (Q_Arquivo.State() == dsInsert)
            Q_Arquivo.Cancel();
        Q_Arquivo.CancelUpdates();
        MessageDlg(QStringLiteral("Erro ao Carregar Arquivo!"), mtError, {mbOK});
    }
    // Runs after success and after a reported error alike, so the thumbnails match the stored rows
    // in both cases.
    abreFotos();
}

void TF_Entidade2_Terceiro::btnExcluiFotoClick()
{
    QListWidgetItem* item = lstFotos->currentItem();
    // Both conditions are needed: the button tells that the form is editable and has rows, the
    // item tells which photo is meant.
    if (!btnExcluiFoto->isEnabled() || !item)
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir o arquivo?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // The row is found by the key kept in the item, as the cursor stands elsewhere after the
    // thumbnails were built. When the key is not found nothing is deleted, and the list is read
    // again all the same.
    if (Q_Arquivo.Locate(QStringLiteral("ID_FUNCIONARIO_ARQUIVO"), {item->data(Qt::UserRole)})) {
        Q_Arquivo.Delete();
        Q_Arquivo.ApplyUpdates();
        Q_Arquivo.CommitUpdates();
    }
    abreFotos();
}

void TF_Entidade2_Terceiro::lstFotosDblClick()
{
    QListWidgetItem* item = lstFotos->currentItem();
    // The query's state is tested before Locate, and a missing item before its key is read; either
    // case ends with the message.
    if (!Q_Arquivo.Active() || Q_Arquivo.IsEmpty() || !item) {
        MessageDlg(QStringLiteral("Não há foto a ser exbida, cadastre ao menos uma!"), mtError, {mbOK});
        return;
    }
    // Moves the query to the chosen photo and hands over its name and bytes as stored, not the
    // reduced thumbnail. The form need not be editable for this.
    if (Q_Arquivo.Locate(QStringLiteral("ID_FUNCIONARIO_ARQUIVO"), {item->data(Qt::UserRole)}))
        AbreArquivoGuardado(Q_Arquivo.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                            Q_Arquivo.FieldByName(QStringLiteral("ARQUIVO")).AsBytes());
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Terceiro,
             {.caption = "Terceiro",
              .openedBy = "o botão \"&Detalhe\" do tipo Terceiro no detalhe da entidade",
              .record = "o código da entidade; sem ele, 9301"},
             [](const QString& registro) {
                 // The form is created through NoDetalheDaEntidade because its constructor already
                 // needs the entity: the id opens the row, and the entity's fields fill a new one.
                 // An empty record text selects 9301; other text is turned into a code by
                 // CodigoEntidadeDemonstracao.
                 return zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_Terceiro>(
                     registro.isEmpty() ? 9301 : zelva::CodigoEntidadeDemonstracao(registro));
             })
