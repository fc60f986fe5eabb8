/*
 * Edits an entity's rancher record on one page and its signature cards, documents and court
 * processes on three more. The constructor builds the screen from kPecuarista, opens the record
 * and leaves it in edit or insert; FormShow then sizes the form and opens the three lists by the
 * rancher's key. Query events fill and check the rows of the record, documents and processes, so
 * the buttons leave those checks to the post. Changes are cached and go out in short transactions.
 * Buttons that add a list row save the rancher first, because the row carries its key.
 */
#include "entities/roles/U_Entidade2_Pecuarista.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/roles/PecuaristaRegras.h"
#include "entities/roles/U_EntidadePecuaristaDocumentos.h"
#include "frame/Recusa.h"
#include "frame/AnexosArquivo.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The form built last. The constructor sets it and the destructor clears it, so it is null before
// the first form and may be null again at any later time; test it before use.
TF_Entidade2_Pecuarista* F_Entidade2_Pecuarista = nullptr;

namespace {

using namespace forms;

// clang-format off
const FormDeclaration kPecuarista{
    .datasets =
        {{.name = "Q_Pecuarista",
          .sql = "SELECT /*PRG#7348*/ * FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE",
          .params = "ID_ENTIDADE",
          .update = "Upd_Pecuarista",
          .insertSql =
              "INSERT /*PRG#7348*/ INTO ZELVA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, CPF_CNPJ, TIPO_PESSOA,\n"
              "       PREVIDENCIA_CONTRIBUICAO, DESTACA_FUNRURAL, INCIDENCIA_FUNRURAL, ALIQUOTA_FUNRURAL, CNPJ,\n"
              "       UTILIZA_CNPJ_SEFAZ, POSSUI_CNPJ, NR_LOTE_INICIAL, NR_LOTE_FINAL)\n"
              "VALUES (:ID_PECUARISTA, :ID_ENTIDADE, :CPF_CNPJ, :TIPO_PESSOA, NVL(:PREVIDENCIA_CONTRIBUICAO, '1'),\n"
              "       :DESTACA_FUNRURAL, :INCIDENCIA_FUNRURAL, :ALIQUOTA_FUNRURAL, :CNPJ, :UTILIZA_CNPJ_SEFAZ,\n"
              "       :POSSUI_CNPJ, :NR_LOTE_INICIAL, :NR_LOTE_FINAL)",
          .modifySql =
              "UPDATE /*PRG#7348*/ ZELVA_PEC.PECUARISTA\n"
              "   SET ID_ENTIDADE = :ID_ENTIDADE, CPF_CNPJ = :CPF_CNPJ, TIPO_PESSOA = :TIPO_PESSOA,\n"
              "       PREVIDENCIA_CONTRIBUICAO = NVL(:PREVIDENCIA_CONTRIBUICAO, '1'), DESTACA_FUNRURAL = :DESTACA_FUNRURAL,\n"
              "       INCIDENCIA_FUNRURAL = :INCIDENCIA_FUNRURAL, ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL, CNPJ = :CNPJ,\n"
              "       UTILIZA_CNPJ_SEFAZ = :UTILIZA_CNPJ_SEFAZ, POSSUI_CNPJ = :POSSUI_CNPJ,\n"
              "       NR_LOTE_INICIAL = :NR_LOTE_INICIAL, NR_LOTE_FINAL = :NR_LOTE_FINAL\n"
              " WHERE ID_PECUARISTA = :OLD_ID_PECUARISTA",
          .deleteSql = "DELETE /*PRG#7348*/ FROM ZELVA_PEC.PECUARISTA WHERE ID_PECUARISTA = :OLD_ID_PECUARISTA",
          .cachedUpdates = true},
         {.name = "Q_Indicador",
          .sql = "SELECT /*PRG#7348*/ CODIGO, DESCRICAO FROM ZELVA_PEC.V_INDICADOR_AQUISICAO_PEC ORDER BY CODIGO"},
         {.name = "Q_Mascaras", .sql = "SELECT /*PRG#7348*/ MASCARA_CNPJ, MASCARA_CPF FROM ZELVA.CONFIG_ZELVA"},
         {.name = "Q_CartaoAssinatura",
          .sql = "SELECT /*PRG#7348*/ ID_PECUARISTA_ASSINATURA, ID_PECUARISTA, USUARIO, DATA_INCLUSAO, DATA_VIGENCIA,\n"
                 "       CARTAO_ASSINATURA_NOME\n"
                 "  FROM ZELVA_PEC.PECUARISTA_ASSINATURA\n"
                 " WHERE ID_PECUARISTA = :ID_PECUARISTA\n"
                 " ORDER BY DATA_INCLUSAO, ID_PECUARISTA_ASSINATURA",
          .params = "ID_PECUARISTA",
          .update = "Upd_CartaoAssinatura",
          .insertSql =
              "INSERT /*PRG#7348*/ INTO ZELVA_PEC.PECUARISTA_ASSINATURA (ID_PECUARISTA_ASSINATURA, ID_PECUARISTA, USUARIO,\n"
              "       DATA_INCLUSAO, CARTAO_ASSINATURA_NOME)\n"
              "VALUES (:ID_PECUARISTA_ASSINATURA, :ID_PECUARISTA, :USUARIO, :DATA_INCLUSAO, :CARTAO_ASSINATURA_NOME)",
          .deleteSql = "DELETE /*PRG#7348*/ FROM ZELVA_PEC.PECUARISTA_ASSINATURA\n"
                       " WHERE ID_PECUARISTA_ASSINATURA = :OLD_ID_PECUARISTA_ASSINATURA",
          .cachedUpdates = true},
         {.name = "Q_Documentos",
          .sql = "SELECT /*PRG#7348*/ D.ID_PECUARISTA_DOCUMENTOS, D.ID_PECUARISTA, D.DESCRICAO, D.TIPO, D.DATA_VALIDADE,\n"
                 "       D.RESULTADO, D.DATA_EMISSAO_CERTIDAO, D.NOME_ARQUIVO, D.URL_RETORNO_NICEPLANET, D.ID_INTEGRACAO,\n"
                 "       D.EXCLUIDO, T.CODIGO || ' - ' || T.DESCRICAO DESCRICAO_TIPO, R.DESCRICAO DESCRICAO_RESULTADO\n"
                 "  FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS D, ZELVA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO T,\n"
                 "       ZELVA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO R\n"
                 " WHERE T.CODIGO = D.TIPO\n"
                 "   AND R.CODIGO (+) = D.RESULTADO\n"
                 "   AND D.EXCLUIDO = 0\n"
                 "   AND D.ID_PECUARISTA = :ID_PECUARISTA\n"
                 " ORDER BY D.ID_PECUARISTA_DOCUMENTOS",
          .params = "ID_PECUARISTA",
          .update = "Upd_Documentos",
          .insertSql =
              "INSERT /*PRG#7348*/ INTO ZELVA_PEC.PECUARISTA_DOCUMENTOS (ID_PECUARISTA_DOCUMENTOS, ID_PECUARISTA, DESCRICAO,\n"
              "       TIPO, DATA_VALIDADE, URL_RETORNO_NICEPLANET, ID_INTEGRACAO, RESULTADO, DATA_EMISSAO_CERTIDAO, EXCLUIDO)\n"
              "VALUES (:ID_PECUARISTA_DOCUMENTOS, :ID_PECUARISTA, :DESCRICAO, :TIPO, :DATA_VALIDADE,\n"
              "       :URL_RETORNO_NICEPLANET, :ID_INTEGRACAO, :RESULTADO, :DATA_EMISSAO_CERTIDAO, :EXCLUIDO)",
          .modifySql =
              "UPDATE /*PRG#7348*/ ZELVA_PEC.PECUARISTA_DOCUMENTOS\n"
              "   SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, DATA_VALIDADE = :DATA_VALIDADE, RESULTADO = :RESULTADO,\n"
              "       DATA_EMISSAO_CERTIDAO = :DATA_EMISSAO_CERTIDAO, EXCLUIDO = :EXCLUIDO\n"
              " WHERE ID_PECUARISTA_DOCUMENTOS = :OLD_ID_PECUARISTA_DOCUMENTOS",
          .deleteSql = "DELETE /*PRG#7348*/ FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS\n"
                       " WHERE ID_PECUARISTA_DOCUMENTOS = :OLD_ID_PECUARISTA_DOCUMENTOS",
          .cachedUpdates = true},
         {.name = "Q_Processos",
          .sql = "SELECT /*PRG#7348*/ PJ.ID_PECUARISTA_PROC_JUDICIAL, PJ.ID_PECUARISTA, PJ.ID_REINF_PROCESSO,\n"
                 "       RP.CODIGO_TIPO_PROCESSO, RP.NUMERO_PROCESSO, RP.INICIO_VALIDADE, RP.FIM_VALIDADE, TP.DESCRICAO TIPO\n"
                 "  FROM ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL PJ, ZELVA_FIS.REINF_PROCESSO RP,\n"
                 "       ZELVA_FIS.V_REINF_TIPO_PROCESSO TP\n"
                 " WHERE RP.ID_REINF_PROCESSO = PJ.ID_REINF_PROCESSO\n"
                 "   AND TP.CODIGO (+) = RP.CODIGO_TIPO_PROCESSO\n"
                 "   AND PJ.ID_PECUARISTA = :ID_PECUARISTA\n"
                 " ORDER BY RP.INICIO_VALIDADE, PJ.ID_PECUARISTA_PROC_JUDICIAL",
          .params = "ID_PECUARISTA",
          .update = "Upd_Processos",
          .insertSql =
              "INSERT /*PRG#7348*/ INTO ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL (ID_PECUARISTA_PROC_JUDICIAL, ID_PECUARISTA,\n"
              "       ID_REINF_PROCESSO)\n"
              "VALUES (:ID_PECUARISTA_PROC_JUDICIAL, :ID_PECUARISTA, :ID_REINF_PROCESSO)",
          .modifySql =
              "UPDATE /*PRG#7348*/ ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL\n"
              "   SET ID_PECUARISTA_PROC_JUDICIAL = :ID_PECUARISTA_PROC_JUDICIAL, ID_PECUARISTA = :ID_PECUARISTA,\n"
              "       ID_REINF_PROCESSO = :ID_REINF_PROCESSO\n"
              " WHERE ID_PECUARISTA_PROC_JUDICIAL = :OLD_ID_PECUARISTA_PROC_JUDICIAL",
          .deleteSql = "DELETE /*PRG#7348*/ FROM ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL\n"
                       " WHERE ID_PECUARISTA_PROC_JUDICIAL = :OLD_ID_PECUARISTA_PROC_JUDICIAL",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DS_Pecuarista", .dataset = "Q_Pecuarista"},
                    {.name = "DS_Indicador", .dataset = "Q_Indicador"},
                    {.name = "DS_CartaoAssinatura", .dataset = "Q_CartaoAssinatura"},
                    {.name = "dtsDocumentos", .dataset = "Q_Documentos"},
                    {.name = "DS_Processos", .dataset = "Q_Processos"}},
    .controls =
        {{.name = "PageControl1", .kind = Kind::PageControl, .row = 0},

         {.name = "tsDados", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dados"},
         {.name = "lblCodigo", .kind = Kind::Text, .parent = "tsDados", .row = 0, .dataSource = "DS_Pecuarista",
          .field = "ID_PECUARISTA", .caption = "Código", .width = 80},
         {.name = "lblCpfCnpj", .kind = Kind::Label, .parent = "tsDados", .row = 0, .column = 1, .caption = "CPF/CNPJ"},
         {.name = "edtCpfCnpj", .kind = Kind::MaskEdit, .parent = "tsDados", .row = 0, .column = 2,
          .dataSource = "DS_Pecuarista", .field = "CPF_CNPJ", .width = 160},
         {.name = "cbPrevidencia", .kind = Kind::LookupComboBox, .parent = "tsDados", .row = 2,
          .dataSource = "DS_Pecuarista", .field = "PREVIDENCIA_CONTRIBUICAO", .caption = "Previdência", .width = 520},
         {.name = "rgTipoPessoa", .kind = Kind::RadioGroup, .parent = "tsDados", .row = 3, .dataSource = "DS_Pecuarista",
          .field = "TIPO_PESSOA", .caption = "Tipo Pessoa",
          .items = "Pessoa Jurídica Agropecuária;Pessoa Jurídica Cooperativa;Pessoa Física;Pessoa Jurídica em Geral",
          .values = "A;C;F;J"},
         {.name = "pnlOpcoes", .kind = Kind::Panel, .parent = "tsDados", .row = 4, .flat = true, .grid = true},
         {.name = "gbFunrural", .kind = Kind::GroupBox, .parent = "pnlOpcoes", .row = 0, .column = 0,
          .caption = "Funrural"},
         {.name = "cbDestacaFunrural", .kind = Kind::CheckBox, .parent = "gbFunrural", .row = 0,
          .dataSource = "DS_Pecuarista", .field = "DESTACA_FUNRURAL", .caption = "Destaca Funrural", .values = "1;0"},
         {.name = "rgIncidenciaFunrural", .kind = Kind::RadioGroup, .parent = "gbFunrural", .row = 1,
          .dataSource = "DS_Pecuarista", .field = "INCIDENCIA_FUNRURAL",
          .items = "Incidência sobre Receita de Comercialização;Incidência sobre Folha de Pagamento", .values = "R;F"},
         {.kind = Kind::Label, .parent = "gbFunrural", .row = 2, .caption = "Reter na Fonte"},
         {.name = "edtAliquotaFunrural", .parent = "gbFunrural", .row = 2, .column = 1, .dataSource = "DS_Pecuarista",
          .field = "ALIQUOTA_FUNRURAL", .width = 70, .alignRight = true},
         {.kind = Kind::Label, .parent = "gbFunrural", .row = 2, .column = 2, .caption = "%"},
         {.name = "gbCnpj", .kind = Kind::GroupBox, .parent = "pnlOpcoes", .row = 0, .column = 1, .caption = " CNPJ "},
         {.name = "edtCnpj", .kind = Kind::MaskEdit, .parent = "gbCnpj", .row = 0, .dataSource = "DS_Pecuarista",
          .field = "CNPJ", .caption = "CNPJ", .width = 160},
         {.name = "cbUtilizaCnpjSefaz", .kind = Kind::CheckBox, .parent = "gbCnpj", .row = 1,
          .dataSource = "DS_Pecuarista", .field = "UTILIZA_CNPJ_SEFAZ",
          .caption = "Utilizar na Validação de Chave de Acesso no Recebimento de Animais", .values = "1;0"},
         {.name = "cbPossuiCnpj", .kind = Kind::CheckBox, .parent = "gbCnpj", .row = 2, .dataSource = "DS_Pecuarista",
          .field = "POSSUI_CNPJ", .caption = "Utilizar na Emissão da Contra Nota ", .values = "1;0"},
         {.name = "gbLotes", .kind = Kind::GroupBox, .parent = "tsDados", .row = 5,
          .caption = "Lotes Abates Reservados"},
         {.kind = Kind::Label, .parent = "gbLotes", .row = 0, .caption = "Lotes do"},
         {.name = "edtLoteInicial", .parent = "gbLotes", .row = 0, .column = 1, .dataSource = "DS_Pecuarista",
          .field = "NR_LOTE_INICIAL", .width = 80, .alignRight = true},
         {.kind = Kind::Label, .parent = "gbLotes", .row = 0, .column = 2, .caption = "ao"},
         {.name = "edtLoteFinal", .parent = "gbLotes", .row = 0, .column = 3, .dataSource = "DS_Pecuarista",
          .field = "NR_LOTE_FINAL", .width = 80, .alignRight = true},

         {.name = "tsCartaoAssinatura", .kind = Kind::Page, .parent = "PageControl1", .caption = "Cartão Assinatura"},
         {.name = "dbgCartaoAssinatura", .kind = Kind::Grid, .parent = "tsCartaoAssinatura", .row = 0,
          .dataSource = "DS_CartaoAssinatura", .readOnly = ReadOnlyRule::Always},
         {.name = "b_IncluiCartao", .kind = Kind::Button, .parent = "tsCartaoAssinatura", .row = 0, .column = 1,
          .caption = "Inclui Cartão de Assinatura", .stacked = true},
         {.name = "b_ExcluiCartao", .kind = Kind::Button, .parent = "tsCartaoAssinatura", .row = 0, .column = 2,
          .caption = "Exclui Cartão de Assinatura", .stacked = true},
         {.name = "b_VisualizaCartao", .kind = Kind::Button, .parent = "tsCartaoAssinatura", .row = 0, .column = 3,
          .caption = "Visualizar Cartão de Assinatura", .stacked = true},

         {.name = "tsDocumentos", .kind = Kind::Page, .parent = "PageControl1", .caption = "Documentos"},
         {.name = "dbgDocumentos", .kind = Kind::Grid, .parent = "tsDocumentos", .row = 0, .dataSource = "dtsDocumentos",
          .readOnly = ReadOnlyRule::Always},
         {.name = "b_IncluiDocumento", .kind = Kind::Button, .parent = "tsDocumentos", .row = 0, .column = 1,
          .caption = "Incluir arquivo", .stacked = true},
         {.name = "b_AlteraDocumento", .kind = Kind::Button, .parent = "tsDocumentos", .row = 0, .column = 2,
          .caption = "Altera Item", .stacked = true},
         {.name = "b_ExcluiDocumento", .kind = Kind::Button, .parent = "tsDocumentos", .row = 0, .column = 3,
          .caption = "Excluir Arquivo", .stacked = true},

         {.name = "tsProcessos", .kind = Kind::Page, .parent = "PageControl1",
          .caption = "Processos de Suspensão Contribuição"},
         {.name = "dbgProcessos", .kind = Kind::Grid, .parent = "tsProcessos", .row = 0, .dataSource = "DS_Processos",
          .readOnly = ReadOnlyRule::Always},
         {.name = "b_IncluiProcesso", .kind = Kind::Button, .parent = "tsProcessos", .row = 0, .column = 1,
          .caption = "Incluir", .stacked = true, .hint = "Incluir arquivo"},
         {.name = "b_ExcluiProcesso", .kind = Kind::Button, .parent = "tsProcessos", .row = 0, .column = 2,
          .caption = "Excluir", .stacked = true, .hint = "Excluir Arquivo"}},
    .columns = {{.grid = "dbgCartaoAssinatura", .field = "DATA_INCLUSAO", .caption = "Data Inclusão", .width = 120,
                 .format = "dd/mm/yyyy hh:nn"},
                {.grid = "dbgCartaoAssinatura", .field = "DATA_VIGENCIA", .caption = "Data Vigência", .width = 120,
                 .format = "dd/mm/yyyy hh:nn"},
                {.grid = "dbgCartaoAssinatura", .field = "USUARIO", .caption = "Usuário", .width = 90},
                {.grid = "dbgCartaoAssinatura", .field = "CARTAO_ASSINATURA_NOME", .caption = "Nome do Arquivo",
                 .width = 230},
                {.grid = "dbgDocumentos", .field = "DESCRICAO", .caption = "Descrição", .width = 180},
                {.grid = "dbgDocumentos", .field = "NOME_ARQUIVO", .caption = "Nome Arquivo", .width = 150},
                {.grid = "dbgDocumentos", .field = "DESCRICAO_TIPO", .caption = "Tipo", .width = 180},
                {.grid = "dbgDocumentos", .field = "DATA_VALIDADE", .caption = "Data Validade", .width = 85,
                 .format = "dd/mm/yyyy"},
                {.grid = "dbgDocumentos", .field = "DESCRICAO_RESULTADO", .caption = "Resultado", .width = 90},
                {.grid = "dbgDocumentos", .field = "DATA_EMISSAO_CERTIDAO", .caption = "Data Emissão Certidão",
                 .width = 120, .format = "dd/mm/yyyy"},
                {.grid = "dbgDocumentos", .field = "URL_RETORNO_NICEPLANET", .caption = "Arquivo Retorno NicePlanet",
                 .width = 160},
                {.grid = "dbgProcessos", .field = "NUMERO_PROCESSO", .caption = "Processo", .width = 170},
                {.grid = "dbgProcessos", .field = "TIPO", .caption = "Tipo", .width = 110},
                {.grid = "dbgProcessos", .field = "INICIO_VALIDADE", .caption = "Inicio Validade", .width = 95,
                 .format = "dd/mm/yyyy"},
                {.grid = "dbgProcessos", .field = "FIM_VALIDADE", .caption = "Fim Validade", .width = 95,
                 .format = "dd/mm/yyyy"}},
    .handlers = {{.control = "Q_Pecuarista", .event = Event::OnNewRecord, .handler = "Q_PecuaristaNewRecord"},
                 {.control = "Q_Pecuarista", .event = Event::AfterOpen, .handler = "Q_PecuaristaAfterOpen"},
                 {.control = "Q_Pecuarista", .event = Event::BeforePost, .handler = "Q_PecuaristaBeforePost"},
                 {.control = "Q_Documentos", .event = Event::OnNewRecord, .handler = "Q_DocumentosNewRecord"},
                 {.control = "Q_Documentos", .event = Event::BeforePost, .handler = "Q_DocumentosBeforePost"},
                 {.control = "Q_Documentos", .event = Event::AfterPost, .handler = "Q_DocumentosAfterPost"},
                 {.control = "Q_Processos", .event = Event::OnNewRecord, .handler = "Q_ProcessosNewRecord"},
                 {.control = "Q_Processos", .event = Event::BeforePost, .handler = "Q_ProcessosBeforePost"},
                 {.control = "b_IncluiCartao", .event = Event::Click, .handler = "b_IncluiCartaoClick"},
                 {.control = "b_ExcluiCartao", .event = Event::Click, .handler = "b_ExcluiCartaoClick"},
                 {.control = "b_VisualizaCartao", .event = Event::Click, .handler = "b_VisualizaCartaoClick"},
                 {.control = "b_IncluiDocumento", .event = Event::Click, .handler = "b_IncluiDocumentoClick"},
                 {.control = "b_AlteraDocumento", .event = Event::Click, .handler = "b_AlteraDocumentoClick"},
                 {.control = "dbgDocumentos", .event = Event::DblClick, .handler = "b_AlteraDocumentoClick"},
                 {.control = "b_ExcluiDocumento", .event = Event::Click, .handler = "b_ExcluiDocumentoClick"},
                 {.control = "b_IncluiProcesso", .event = Event::Click, .handler = "b_IncluiProcessoClick"},
                 {.control = "b_ExcluiProcesso", .event = Event::Click, .handler = "b_ExcluiProcessoClick"}},
};
// clang-format on

[[noreturn]] void recusaAtencao(const QString& mensagem, QWidget* campo = nullptr)
{
    // The box comes first and the focus after it, so the user lands on the field once the message
    // has been answered.
    MessageBox(mensagem, QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    // isVisibleTo asks whether the field would show if its window did, so a field on a tab page
    // that is not current counts as hidden. A hidden or disabled field is left alone and the
    // refusal goes on without moving the focus.
    if (campo && campo->isVisibleTo(campo->window()) && campo->isEnabled())
        campo->setFocus();
    // Leaves by EAbort, the exception that carries no further message, so callers need no return
    // after a refusal. Handlers that turn errors into a message must let EAbort through, or the
    // user would be told twice.
    Abort();
}

// A lot number: a whole number, or none.
std::optional<double> numeroLote(const TField& lote)
{
    // Null and zero stay apart: a null field gives nullopt, while the 0 that a new record starts
    // with gives 0.0. The number passes through a 64-bit integer, so no fraction reaches the lot
    // rule.
    return lote.IsNull() ? std::nullopt : std::optional<double>(double(lote.AsLargeInt()));
}

// Takes the whole file into memory. A file that cannot be opened throws with its path and the
// system's reason; an empty one gives an empty array.
QByteArray leArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QStringLiteral(": ")
                        + arquivo.errorString());
    return arquivo.readAll();
}

// Posts the list's row being changed and writes the list, in a short
// transaction of its own (or the caller's, when one is open).
void gravaLista(TQuery& lista)
{
    // A row still being changed is not among the cached updates until it is posted. Posting before
    // the transaction also means that a row refused by its BeforePost leaves before any
    // transaction has been started here.
    if (lista.Editing())
        lista.Post();
    // The order matters: the cached rows are sent, the transaction is committed, and the cache is
    // then told that its changes are done. If sending or committing throws, CommitUpdates is
    // skipped and the rows still count as pending.
    TOwnTransaction transacao(lista.Database());
    lista.ApplyUpdates();
    transacao.Commit();
    lista.CommitUpdates();
}

}  // namespace

// Build has to come first, since the rest works through the control pointers it fills. Opening
// Q_Pecuarista fires Q_PecuaristaAfterOpen, which writes the document caption and the edit masks,
// so the controls must exist by then. The form is not shown here; sizes and lists that depend on
// the settings wait for FormShow.
TF_Entidade2_Pecuarista::TF_Entidade2_Pecuarista(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Pecuarista, "F_Entidade2_Pecuarista", QStringLiteral("Entidade Pecuarista"), parent,
                         {.tela = 7348})
{
    F_Entidade2_Pecuarista = this;
    // Ties the names in kPecuarista to the members and handlers of this class. A control, query or
    // handler that is declared there and used from C++ needs its entry here too; the plain labels
    // have no name in the declaration and no entry.
    FormBuilder(kPecuarista)
        .Build(*this, {ZELVA_MEMBER(Q_Pecuarista),
                       ZELVA_MEMBER(Upd_Pecuarista),
                       ZELVA_MEMBER(DS_Pecuarista),
                       ZELVA_MEMBER(Q_Indicador),
                       ZELVA_MEMBER(DS_Indicador),
                       ZELVA_MEMBER(Q_Mascaras),
                       ZELVA_MEMBER(Q_CartaoAssinatura),
                       ZELVA_MEMBER(Upd_CartaoAssinatura),
                       ZELVA_MEMBER(DS_CartaoAssinatura),
                       ZELVA_MEMBER(Q_Documentos),
                       ZELVA_MEMBER(Upd_Documentos),
                       ZELVA_MEMBER(dtsDocumentos),
                       ZELVA_MEMBER(Q_Processos),
                       ZELVA_MEMBER(Upd_Processos),
                       ZELVA_MEMBER(DS_Processos),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(tsDados),
                       ZELVA_MEMBER(tsCartaoAssinatura),
                       ZELVA_MEMBER(tsDocumentos),
                       ZELVA_MEMBER(tsProcessos),
                       ZELVA_MEMBER(lblCodigo),
                       ZELVA_MEMBER(lblCpfCnpj),
                       ZELVA_MEMBER(edtCpfCnpj),
                       ZELVA_MEMBER(rgTipoPessoa),
                       ZELVA_MEMBER(cbPrevidencia),
                       ZELVA_MEMBER(pnlOpcoes),
                       ZELVA_MEMBER(gbFunrural),
                       ZELVA_MEMBER(cbDestacaFunrural),
                       ZELVA_MEMBER(rgIncidenciaFunrural),
                       ZELVA_MEMBER(edtAliquotaFunrural),
                       ZELVA_MEMBER(gbCnpj),
                       ZELVA_MEMBER(edtCnpj),
                       ZELVA_MEMBER(cbUtilizaCnpjSefaz),
                       ZELVA_MEMBER(cbPossuiCnpj),
                       ZELVA_MEMBER(gbLotes),
                       ZELVA_MEMBER(edtLoteInicial),
                       ZELVA_MEMBER(edtLoteFinal),
                       ZELVA_MEMBER(dbgCartaoAssinatura),
                       ZELVA_MEMBER(b_IncluiCartao),
                       ZELVA_MEMBER(b_ExcluiCartao),
                       ZELVA_MEMBER(b_VisualizaCartao),
                       ZELVA_MEMBER(dbgDocumentos),
                       ZELVA_MEMBER(b_IncluiDocumento),
                       ZELVA_MEMBER(b_AlteraDocumento),
                       ZELVA_MEMBER(b_ExcluiDocumento),
                       ZELVA_MEMBER(dbgProcessos),
                       ZELVA_MEMBER(b_IncluiProcesso),
                       ZELVA_MEMBER(b_ExcluiProcesso),
                       ZELVA_MEMBER(Q_PecuaristaNewRecord),
                       ZELVA_MEMBER(Q_PecuaristaAfterOpen),
                       ZELVA_MEMBER(Q_PecuaristaBeforePost),
                       ZELVA_MEMBER(Q_DocumentosNewRecord),
                       ZELVA_MEMBER(Q_DocumentosBeforePost),
                       ZELVA_MEMBER(Q_DocumentosAfterPost),
                       ZELVA_MEMBER(Q_ProcessosNewRecord),
                       ZELVA_MEMBER(Q_ProcessosBeforePost),
                       ZELVA_MEMBER(b_IncluiCartaoClick),
                       ZELVA_MEMBER(b_ExcluiCartaoClick),
                       ZELVA_MEMBER(b_VisualizaCartaoClick),
                       ZELVA_MEMBER(b_IncluiDocumentoClick),
                       ZELVA_MEMBER(b_AlteraDocumentoClick),
                       ZELVA_MEMBER(b_ExcluiDocumentoClick),
                       ZELVA_MEMBER(b_IncluiProcessoClick),
                       ZELVA_MEMBER(b_ExcluiProcessoClick)});
    // The cast is unchecked and holds as long as the form's own layout is a vertical box. The
    // large factor gives spare height to the tabs rather than to the form's other rows.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(PageControl1, 100);
    // The box shows DESCRICAO but stores CODIGO in PREVIDENCIA_CONTRIBUICAO, so a description can
    // be reworded without touching the ranchers that use it.
    cbPrevidencia->SetListSource(&DS_Indicador);
    cbPrevidencia->SetKeyField(QStringLiteral("CODIGO"));
    cbPrevidencia->SetListField(QStringLiteral("DESCRICAO"));
    rgTipoPessoa->SetColumns(2);
    rgIncidenciaFunrural->SetColumns(2);
    // The record's page fits the form's height with the lots out of sight.
    rgIncidenciaFunrural->layout()->setContentsMargins(6, 2, 6, 2);
    pnlOpcoes->layout()->setContentsMargins(0, 0, 0, 0);
    // Needs the built controls, and is done before the record opens.
    ligaCliques();
    // The height without the lots box is a starting size; FormShow sets it again once it has read
    // whether lots are reserved.
    setDesignSize(QSize(760, AlturaFormularioPecuarista(false)));

    defineRegistro(Q_Pecuarista, DS_Pecuarista);
    // Opened ahead of the record so that the lookup already has its list when the stored code
    // arrives.
    Q_Indicador.Open();
    Q_Pecuarista.Close();
    // The record is looked up by the entity, not by the rancher's own key, because at this point
    // the entity is all the form knows.
    Q_Pecuarista.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    Q_Pecuarista.Open();
    // An entity without a rancher row gets one in memory: Insert fires Q_PecuaristaNewRecord,
    // which draws the key and the defaults. Nothing is in the database until the record is saved.
    // Either way the query leaves here accepting changes, which GravaPecuarista and
    // habilitaFunrural test for.
    if (Q_Pecuarista.IsEmpty())
        Q_Pecuarista.Insert();
    else
        Q_Pecuarista.Edit();
    // Built last because it is handed a reference to this form, whose queries and controls are
    // complete by now.
    F_Documentos = std::make_unique<TF_EntidadePecuaristaDocumentos>(*this, this);
}

TF_Entidade2_Pecuarista::~TF_Entidade2_Pecuarista()
{
    // The dialog was given a reference to this form, so it is destroyed while the form's members
    // still live. A Qt child that is deleted first also leaves its parent's list, so the parent
    // does not delete it again.
    F_Documentos.reset();
    // A second form may have been built while this one was open. The pointer then belongs to the
    // newer form and must survive this one.
    if (F_Entidade2_Pecuarista == this)
        F_Entidade2_Pecuarista = nullptr;
}

// Connects clicks rather than state changes. In Qt, clicked comes from a user's action and not
// from setChecked, so loading a record into the controls does not run these handlers and does not
// alter the record.
void TF_Entidade2_Pecuarista::ligaCliques()
{
    ConnectHandler(cbDestacaFunrural, &QAbstractButton::clicked, this, [this] { cbDestacaFunruralClick(); });
    // The two buttons are the two items declared for rgIncidenciaFunrural: button 0 stands for R
    // and button 1 for F. A third item would need this bound raised, or its clicks would go
    // unheard.
    for (int i = 0; i < 2; ++i)
        ConnectHandler(rgIncidenciaFunrural->Button(i), &QAbstractButton::clicked, this,
                       [this] { rgIncidenciaFunruralClick(); });
    // The grid reports a click on any cell, so the column decides: the returned file is opened
    // from URL_RETORNO_NICEPLANET and a click elsewhere just selects the row. SelectedField may be
    // null and is tested first.
    ConnectHandler(dbgDocumentos, &QAbstractItemView::clicked, this, [this] {
        const TField* campo = dbgDocumentos->SelectedField();
        if (campo && campo->FieldName() == u"URL_RETORNO_NICEPLANET")
            AbreArquivoRetorno();
    });
}

bool TF_Entidade2_Pecuarista::emEdicaoPecuarista() const { return Q_Pecuarista.Editing(); }

// Gives 0 while the query is closed. A new record already has its key, drawn in
// Q_PecuaristaNewRecord, so a value other than 0 does not prove that the rancher has been saved;
// callers that write list rows go through GravaPecuarista for that. A double holds whole numbers
// exactly up to 2^53, far enough for a sequence.
double TF_Entidade2_Pecuarista::IdPecuarista()
{
    return Q_Pecuarista.Active() ? Q_Pecuarista.FieldByName(QStringLiteral("ID_PECUARISTA")).AsFloat() : 0;
}

// Just the value 1 turns the reserved lots on; an empty or non-numeric setting converts to 0 and
// leaves them off. FormShow uses it to show the lots box and Q_PecuaristaBeforePost to check the
// numbers, so both follow one setting.
bool TF_Entidade2_Pecuarista::lotesReservados()
{
    return PegaConfiguracao(QStringLiteral("LOTES_ABATE_MANUAL_RESERVADOS")).toInt() == 1;
}

// The record of an entity new to the role: its key, the entity's document
// and person type, and the defaults that state nothing.
void TF_Entidade2_Pecuarista::Q_PecuaristaNewRecord(TQuery& q)
{
    // The return type is spelled out as a reference on purpose. Without it the lambda would return
    // a copy of the field, and the values set below would not reach the row.
    const auto campo = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    // Drawn when the row is begun and not when it is saved, so the key is known to IdPecuarista
    // from the start. A new record that is abandoned leaves a gap in the sequence.
    campo("ID_PECUARISTA").SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_PECUARISTA")));
    campo("ID_ENTIDADE").SetAsFloat(idEntidade());
    campo("CPF_CNPJ").SetAsString(Detalhe.qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
    // The entity's type is translated, since the role keeps a code of its own: the radio group for
    // TIPO_PESSOA knows the values A, C, F and J.
    campo("TIPO_PESSOA")
        .SetAsString(TipoPessoaDoPapel(Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString()));
    // The same value that the insert and update statements put in place of a null, so the screen
    // shows what would be stored.
    campo("PREVIDENCIA_CONTRIBUICAO").SetAsString(QStringLiteral("1"));
    // Matches the value habilitaFunrural falls back to when the rate is not allowed.
    campo("INCIDENCIA_FUNRURAL").SetAsString(QStringLiteral("R"));
    // Zero is also what the check boxes store when clear, so a new record shows them unticked and
    // not undefined. The lot numbers start at 0 and not at null, and reach RecusaLotes as 0.0.
    for (const char* zero : {"DESTACA_FUNRURAL", "ALIQUOTA_FUNRURAL", "UTILIZA_CNPJ_SEFAZ", "POSSUI_CNPJ",
                             "NR_LOTE_INICIAL", "NR_LOTE_FINAL"})
        campo(zero).SetAsInteger(0);
}

void TF_Entidade2_Pecuarista::Q_PecuaristaAfterOpen(TQuery& q)
{
    // Two decimals at all times: 1.5 is shown as 1.50 and 0 as 0.00, with the decimal sign of the
    // locale. This changes the display and not the stored rate.
    q.SetDisplayFormat(QStringLiteral("ALIQUOTA_FUNRURAL"), QStringLiteral("##0.00"));
    // Done on opening because the caption and masks depend on the entity and the settings, not on
    // what the user types in this form.
    aplicaLegendaDocumento();
}

// Collects the company's settings and the entity's legal form, lets LegendaCpfCnpj choose a
// caption and a mask, and puts them on the controls. The masks come from Q_Mascaras and the names
// and masks for companies abroad from the detail form's Q_ConfigZelva, which must therefore be
// open.
void TF_Entidade2_Pecuarista::aplicaLegendaDocumento()
{
    // Closed and opened again so that masks changed since the last call are picked up.
    Q_Mascaras.Close();
    Q_Mascaras.Open();
    const auto config = [this](const char* coluna) {
        return Detalhe.Q_ConfigZelva.FieldByName(QString::fromLatin1(coluna)).AsString();
    };
    ConfiguracaoDocumento c;
    // Country code 55 is taken as a company in Brazil. Q_PecuaristaBeforePost makes the same test,
    // so the caption and the check of the document agree on the country.
    c.empresaNoBrasil = Detalhe.Q_ConfigZelva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() == 55;
    c.mascaraCnpj = Q_Mascaras.FieldByName(QStringLiteral("MASCARA_CNPJ")).AsString();
    c.mascaraCpf = Q_Mascaras.FieldByName(QStringLiteral("MASCARA_CPF")).AsString();
    c.nomenclaturaRegistroExterior = config("NOMENCLATURA_REGISTRO_EXTERIOR");
    c.nomenclaturaFisicaExterior = config("EXTERIOR_NOMENCLATURA_FISICA");
    c.mascaraExteriorJuridica = config("EXTERIOR_MASCARA_PESSOA_JURID");
    c.mascaraExteriorFisica = config("EXTERIOR_MASCARA_PESSOA_FISICA");
    const QString tipo = Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    // F is a natural person and E a foreigner; any other type, an empty one included, is treated
    // as a company. An entity of type J, for example, falls to the last branch.
    const FormaJuridica forma = tipo == u"F"   ? FormaJuridica::PessoaFisica
                                : tipo == u"E" ? FormaJuridica::Estrangeiro
                                               : FormaJuridica::Empresa;
    const LegendaDocumento legenda = LegendaCpfCnpj(forma, c);
    lblCpfCnpj->setText(legenda.legenda);
    // The two fields are masked apart. edtCpfCnpj follows the legal form just worked out, while
    // edtCnpj takes the CNPJ mask whatever the entity is.
    edtCpfCnpj->SetEditMask(MascaraEdicao(legenda.mascara));
    edtCnpj->SetEditMask(MascaraEdicao(c.mascaraCnpj));
}

// Finishes what the constructor could not know: whether the lots box is shown, how tall the form
// is and which controls the record allows. The size is settled before the Funrural rule runs and
// the lists are filled last.
void TF_Entidade2_Pecuarista::FormShow()
{
    // The first page has to be current before the focus goes to edtCpfCnpj, because a field on a
    // page that is not shown cannot take it.
    PageControl1->setCurrentWidget(tsDados);
    SetActiveControl(edtCpfCnpj);
    // Opened once already in the constructor; opening it again picks up codes added in the
    // meantime.
    Q_Indicador.Close();
    Q_Indicador.Open();
    // Read once and kept, so that the box and the height below cannot disagree within one showing.
    const bool lotes = lotesReservados();
    gbLotes->setVisible(lotes);
    // The form's least size without the box before the form takes its
    // height, or the old least size would hold it taller.
    layout()->activate();
    const int altura = AlturaFormularioPecuarista(lotes);
    // The width is kept and just the height changes. The design size is set before the resize so
    // that both use the same height.
    setDesignSize(QSize(width(), altura));
    resize(width(), altura);
    AplicaRegraAtividade();
    // A stored record is in dsEdit, and its saved DESTACA_FUNRURAL decides which Funrural controls
    // are open. A new record is in insert state and passes by; for it the rule runs at the first
    // click. The call may also write to the record, as habilitaFunrural clears a rate that is not
    // allowed.
    if (Q_Pecuarista.State() == dsEdit)
        habilitaFunrural(Q_Pecuarista.FieldByName(QStringLiteral("DESTACA_FUNRURAL")).AsInteger() == 1);
    AbreListas();
}

void TF_Entidade2_Pecuarista::cbDestacaFunruralClick()
{
    // Puts the tick into the record at once instead of waiting for the box to lose the focus, so
    // DESTACA_FUNRURAL already agrees with the screen when the rule below changes the other two
    // fields.
    cbDestacaFunrural->UpdateRecord();
    habilitaFunrural(cbDestacaFunrural->isChecked());
}

// Each choice goes into the record at once, so the rate follows it.
void TF_Entidade2_Pecuarista::rgIncidenciaFunruralClick()
{
    // The index is negative when no button is chosen, and the record is then left as it is.
    // Otherwise the index picks from the declared values: 0 stores R and 1 stores F.
    const int escolhida = rgIncidenciaFunrural->ItemIndex();
    if (escolhida >= 0 && emEdicaoPecuarista())
        Q_Pecuarista.FieldByName(QStringLiteral("INCIDENCIA_FUNRURAL"))
            .SetAsString(rgIncidenciaFunrural->Values().value(escolhida));
    // Must follow the write above, because habilitaFunrural reads the incidence from the record
    // and not from the buttons.
    habilitaFunrural(cbDestacaFunrural->isChecked());
}

// Applies the rule in EstadoDoFunrural, which takes the tick and the recorded incidence and says
// which controls are open. The tick comes as a parameter because FormShow takes it from the record
// and the click handlers take it from the box.
void TF_Entidade2_Pecuarista::habilitaFunrural(bool status)
{
    const EstadoFunrural estado =
        EstadoDoFunrural(status, Q_Pecuarista.FieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).AsString());
    // Made read-only and not disabled, so the choice can still be read when it cannot be changed.
    rgIncidenciaFunrural->SetReadOnly(!estado.incidenciaEditavel);
    LiberaControle(edtAliquotaFunrural, estado.aliquotaHabilitada);
    // Where no rate is allowed the record goes back to 0 and R, so that a rate typed earlier is
    // not saved behind a closed field. Writing a field needs a record in edit; outside it just the
    // controls are adjusted.
    if (!estado.aliquotaHabilitada && emEdicaoPecuarista()) {
        Q_Pecuarista.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsInteger(0);
        Q_Pecuarista.FieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).SetAsString(QStringLiteral("R"));
    }
}

// Checks the record before it is posted, with the document digit abroad, the CNPJ in Brazil and
// the lot range in that order. The first refusal leaves by exception and stops the post, so a
// later problem shows once the earlier one is mended.
void TF_Entidade2_Pecuarista::Q_PecuaristaBeforePost(TQuery& q)
{
    const auto config = [this](const char* coluna) {
        return Detalhe.Q_ConfigZelva.FieldByName(QString::fromLatin1(coluna));
    };
    const bool brasil = config("CODIGO_PAIS_EMPRESA").AsInteger() == 55;
    const QString documento = q.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    // Natural persons, companies in Brazil and companies that have not switched the check on all
    // skip it.
    if (!brasil && config("VALIDA_RUC_REGISTRO_EXTERIOR").AsInteger() == 1
        && q.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() != u"F") {
        // The digit is worked out in the database from everything but the last character, and that
        // last one is what it is compared with. For 1234567-8 the query gets 1234567- and the
        // answer must be 8.
        const QVariant digito = PegaValorConsulta(
            QStringLiteral("SELECT /*PRG#4370*/ ZELVA_VEN.pkg_entidade.Pa_Calcular_Dv_11_A(ZELVA.so_numero(:DOCUMENTO))"
                           " digito FROM DUAL"),
            {{QStringLiteral("DOCUMENTO"), documento.left(documento.size() - 1)}});
        // The test for empty is needed because an empty document has an empty last character,
        // which could equal an empty answer. The left(-1) above does no harm then: Qt returns the
        // whole string, which is empty.
        if (documento.isEmpty() || digito.toString() != documento.right(1))
            Recusa(QStringLiteral("Dígito Verificador do RUC inválido! "), mtInformation);
    }
    // The CNPJ is looked at when the record says it is used, with POSSUI_CNPJ at 1, and the
    // company has validation switched on. Both conditions are cheap and spare the query otherwise.
    if (brasil && q.FieldByName(QStringLiteral("POSSUI_CNPJ")).AsInteger() == 1
        && PegaConfiguracao(QStringLiteral("VALIDAR_CNPJ_CPF")).toInt() == 1) {
        const QString valido =
            PegaValorConsulta(QStringLiteral("SELECT /*PRG#4370*/ ZELVA_MAT.cnpj(:CNPJ) valido FROM DUAL"),
                              {{QStringLiteral("CNPJ"), q.FieldByName(QStringLiteral("CNPJ")).AsString()}})
                .toString();
        if (valido == u"N" || documento == u"99.999.999/9999-99")
            recusaAtencao(QStringLiteral("CNPJ Inválido!"), edtCnpj);
    }
    // Applies in any country. RecusaLotes gives a reason or nothing, and is told whether lots are
    // reserved at all, since the two fields keep their values even while their box is hidden.
    if (const auto recusaLote =
            RecusaLotes(lotesReservados(), numeroLote(q.FieldByName(QStringLiteral("NR_LOTE_INICIAL"))),
                        numeroLote(q.FieldByName(QStringLiteral("NR_LOTE_FINAL")))))
        Recusa(*recusaLote, mtInformation);
}

// The lists hang on a saved rancher: it is written (its register row too)
// before one of them changes, and goes on being edited.
void TF_Entidade2_Pecuarista::GravaPecuarista()
{
    // With no change open there is nothing to write, and the record is not put into edit on the
    // caller's behalf.
    if (!emEdicaoPecuarista())
        return;
    // If the save is refused the exception passes through the button handler that called, so no
    // list row is added for a rancher that is not in the database.
    GravaDados();
    // Saving ends the edit. Without this line the fields would stop taking changes after a
    // document or card was added.
    Q_Pecuarista.Edit();
}

// Opens the three lists on the same key. For a rancher not yet saved the key is newly drawn, so
// the lists come up empty but open, ready for the first row.
void TF_Entidade2_Pecuarista::AbreListas()
{
    const std::vector<std::pair<QString, QVariant>> pecuarista{{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}};
    ReabreQuery(Q_CartaoAssinatura, pecuarista);
    ReabreQuery(Q_Documentos, pecuarista);
    ReabreQuery(Q_Processos, pecuarista);
}

// The new card is the current one: the one before it ends now. Card, end
// and file go together, in one short transaction.
void TF_Entidade2_Pecuarista::b_IncluiCartaoClick()
{
    // The rancher is saved before the file is chosen, so it stays saved even if the user then
    // cancels the dialog.
    GravaPecuarista();
    TOpenDialog dialogo;
    dialogo.Filter = QStringLiteral("Cartões em PDF ou imagem (*.pdf *.png *.jpg *.jpeg *.tif *.tiff)");
    if (dialogo.Execute())
        IncluiCartao(dialogo.FileName);
}

// Reads and checks the file before the database is touched, then does the whole change in one
// transaction. On success the cache is confirmed and the list reread; on failure the cached row is
// dropped, the list is reread and the error is shown, so the form stays usable.
void TF_Entidade2_Pecuarista::IncluiCartao(const QString& caminho)
{
    const QByteArray bytes = leArquivo(caminho);
    const QString nome = QFileInfo(caminho).fileName();
    // Gets both the name and the bytes, before any card has been ended. A refused file thus leaves
    // the current card as it was.
    anexos::ExigeTipo(nome, bytes, anexos::kPdfImagens);
    try {
        TOwnTransaction transacao(Q_CartaoAssinatura.Database());
        TQuery encerra(QStringLiteral("Data_Base"));
        // Ends the cards that have no end date yet. This has to run before the new card goes in:
        // the insert leaves DATA_VIGENCIA out, so a new row already present would match the
        // condition and be ended too.
        encerra.SQL.Add(
            QStringLiteral("UPDATE /*PRG#7348*/ ZELVA_PEC.PECUARISTA_ASSINATURA SET DATA_VIGENCIA = SYSDATE"));
        encerra.SQL.Add(QStringLiteral(" WHERE ID_PECUARISTA = :ID_PECUARISTA AND DATA_VIGENCIA IS NULL"));
        encerra.ParamByName(QStringLiteral("ID_PECUARISTA")).SetAsFloat(IdPecuarista());
        encerra.ExecSQL();
        // Kept in a variable because it is used twice, for the new row and for the update that
        // stores the file in it.
        const double chave = PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_PECUARISTA_ASSINATURA"));
        Q_CartaoAssinatura.Append();
        Q_CartaoAssinatura.FieldByName(QStringLiteral("ID_PECUARISTA_ASSINATURA")).SetAsFloat(chave);
        Q_CartaoAssinatura.FieldByName(QStringLiteral("ID_PECUARISTA")).SetAsFloat(IdPecuarista());
        Q_CartaoAssinatura.FieldByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
        Q_CartaoAssinatura.FieldByName(QStringLiteral("DATA_INCLUSAO")).SetAsDateTime(PegaDataServidor());
        Q_CartaoAssinatura.FieldByName(QStringLiteral("CARTAO_ASSINATURA_NOME")).SetAsString(nome);
        Q_CartaoAssinatura.Post();
        // Sent inside the open transaction so that the row exists when the next statement looks
        // for it by key. gravaLista is not used here because it would commit before the file is
        // stored.
        Q_CartaoAssinatura.ApplyUpdates();
        // The list's insert has no column for the file, so the bytes go in by a statement of their
        // own. This also keeps them out of the grid's query.
        TQuery arquivo(QStringLiteral("Data_Base"));
        arquivo.SQL.Add(QStringLiteral("UPDATE /*PRG#7348*/ ZELVA_PEC.PECUARISTA_ASSINATURA"));
        arquivo.SQL.Add(
            QStringLiteral("   SET CARTAO_ASSINATURA_ARQUIVO = :ARQUIVO WHERE ID_PECUARISTA_ASSINATURA = :CHAVE"));
        arquivo.ParamByName(QStringLiteral("ARQUIVO")).SetValue(bytes);
        arquivo.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
        arquivo.ExecSQL();
        transacao.Commit();
    } catch (const EAbort&) {
        // A silent abort has already said what it had to and passes on untouched. This handler
        // stands before the general one, which would otherwise take it if EAbort derives from
        // Exception.
        throw;
    } catch (const Exception& erro) {
        // The transaction object was destroyed uncommitted when the try block was left. What
        // remains is the appended row in the cache, which would be sent with the next save of this
        // list, so it is dropped.
        Q_CartaoAssinatura.CancelUpdates();
        ReabreQuery(Q_CartaoAssinatura, {{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}});
        MessageDlg(QStringLiteral("Problemas ao Incluir o Cartão de Assinatura \r") + erro.Message(), mtError, {mbOK});
        return;
    }
    // Comes after the commit, so the cache forgets the new row just when the database has it for
    // good.
    Q_CartaoAssinatura.CommitUpdates();
    // The earlier card was ended by a direct update that the cached rows know nothing of;
    // rereading makes its end date appear in the grid.
    ReabreQuery(Q_CartaoAssinatura, {{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}});
}

// The cards before it keep the end they were given.
void TF_Entidade2_Pecuarista::b_ExcluiCartaoClick()
{
    // The grid may be closed or empty when the button is pressed, and there is then no current row
    // to delete.
    if (!Q_CartaoAssinatura.Active() || Q_CartaoAssinatura.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Delete marks the row in the cache and gravaLista carries it to the database. The user has
    // agreed by now, so the two steps follow without a pause.
    Q_CartaoAssinatura.Delete();
    gravaLista(Q_CartaoAssinatura);
}

void TF_Entidade2_Pecuarista::b_VisualizaCartaoClick()
{
    if (!Q_CartaoAssinatura.Active() || Q_CartaoAssinatura.IsEmpty())
        return;
    // The list's query leaves the file out, so the bytes are fetched here for the one card asked
    // for and opening the list stays light.
    TQuery cartao(QStringLiteral("Data_Base"));
    cartao.SQL.Add(QStringLiteral("SELECT /*PRG#7348*/ CARTAO_ASSINATURA_NOME, CARTAO_ASSINATURA_ARQUIVO"));
    cartao.SQL.Add(QStringLiteral("  FROM ZELVA_PEC.PECUARISTA_ASSINATURA WHERE ID_PECUARISTA_ASSINATURA = :CHAVE"));
    cartao.ParamByName(QStringLiteral("CHAVE"))
        .SetAsFloat(Q_CartaoAssinatura.FieldByName(QStringLiteral("ID_PECUARISTA_ASSINATURA")).AsFloat());
    cartao.Open();
    // Fields are taken by position: 0 is the name and 1 the file, as in the select above, so the
    // two must be changed together. A blank name is taken to mean that no card was attached.
    const QString nome = cartao.Fields(0).AsString().trimmed();
    if (nome.isEmpty()) {
        MessageDlg(QStringLiteral("Cartão de Assinatura não anexado! Verifique."), mtInformation, {mbOK});
        return;
    }
    try {
        anexos::Abre(nome, cartao.Fields(1).AsBytes(), anexos::kPdfImagens);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        // The technical cause is replaced by one plain message, whether the content is refused or
        // the viewer fails. Aborts pass by unchanged in the handler above.
        throw Exception(QStringLiteral("Erro ao Abrir o Cartão de Assinatura!"));
    }
}

// Fills what the user does not enter. EXCLUIDO must be 0, because the list's query asks for that
// value and a new document would otherwise vanish when the list is reread.
void TF_Entidade2_Pecuarista::Q_DocumentosNewRecord(TQuery& q)
{
    q.FieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_PECUARISTA_DOCUMENTOS")));
    q.FieldByName(QStringLiteral("ID_PECUARISTA")).SetAsFloat(IdPecuarista());
    q.FieldByName(QStringLiteral("EXCLUIDO")).SetAsInteger(0);
}

// Checks a document before it is posted, first the fields by themselves and then, for type 1,
// against the rancher's other documents. A refusal leaves the row unposted, so
// Q_DocumentosAfterPost does not write it.
void TF_Entidade2_Pecuarista::Q_DocumentosBeforePost(TQuery& q)
{
    // A row being marked deleted is let through unchecked. Otherwise an old document that breaks
    // today's rules could not be removed from the list.
    if (q.FieldByName(QStringLiteral("EXCLUIDO")).AsInteger() == 1)
        return;
    const TField& tipo = q.FieldByName(QStringLiteral("TIPO"));
    const TField& emissao = q.FieldByName(QStringLiteral("DATA_EMISSAO_CERTIDAO"));
    // The rule needs to know just which fields are filled, not what they hold. The result counts
    // as missing when it is blank or made of spaces.
    const DocumentoPecuarista documento{tipo.AsInteger(), !q.FieldByName(QStringLiteral("DATA_VALIDADE")).IsNull(),
                                        !emissao.IsNull(),
                                        !q.FieldByName(QStringLiteral("RESULTADO")).AsString().trimmed().isEmpty()};
    if (const auto motivo = RecusaDocumento(documento))
        Recusa(*motivo, mtInformation);
    // Other types may share an issue date, so the query below is spared for them.
    if (documento.tipo != 1)
        return;
    // TRUNC drops the time, so certificates issued at 08:00 and at 15:00 on one day count as the
    // same date. The row's own key is left out, or changing a saved document would clash with
    // itself, and documents marked deleted do not count.
    const QVariant outros = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG#7348*/ COUNT(*) FROM ZELVA_PEC.PECUARISTA_DOCUMENTOS\n"
                       " WHERE ID_PECUARISTA = :ID_PECUARISTA AND ID_PECUARISTA_DOCUMENTOS <> :CHAVE\n"
                       "   AND EXCLUIDO = 0 AND TIPO = :TIPO\n"
                       "   AND TRUNC(DATA_EMISSAO_CERTIDAO) = TRUNC(:EMISSAO)"),
        {{QStringLiteral("ID_PECUARISTA"), q.FieldByName(QStringLiteral("ID_PECUARISTA")).AsFloat()},
         {QStringLiteral("CHAVE"), q.FieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).AsFloat()},
         {QStringLiteral("TIPO"), documento.tipo},
         {QStringLiteral("EMISSAO"), emissao.Value()}});
    if (outros.toInt() > 0)
        Recusa(QStringLiteral("Não é possível inserir este documento, pois já existe outro documento com a mesma "
                              "data de emissão certidão! "),
               mtInformation);
}

// Each document is written as it is posted; the dialog's save is then
// only the post.
void TF_Entidade2_Pecuarista::Q_DocumentosAfterPost(TQuery& q)
{
    // Sends, commits and then clears the cache, as gravaLista does but without its post, since the
    // row has just been posted. An error here comes out of the Post call that fired this event.
    TOwnTransaction transacao(q.Database());
    q.ApplyUpdates();
    transacao.Commit();
    q.CommitUpdates();
}

void TF_Entidade2_Pecuarista::b_IncluiDocumentoClick()
{
    GravaPecuarista();
    // The dialog works straight on Q_Documentos, so its row passes through this form's new-record,
    // before-post and after-post handlers.
    F_Documentos->NovoRegistro(Q_Documentos);
    // The names of the type and result come from joined views and are not written with the row.
    // Rereading fills them in, and also clears away a row left by a cancelled dialog.
    ReabreQuery(Q_Documentos, {{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}});
}

// Serves the button and a double click on the grid. The rancher is saved before the list is looked
// at, so this happens even when there is no document to change.
void TF_Entidade2_Pecuarista::b_AlteraDocumentoClick()
{
    GravaPecuarista();
    if (!Q_Documentos.Active() || Q_Documentos.IsEmpty())
        return;
    // A document with an integration number has already gone to the outside service, and changing
    // it here would make the two copies differ. The code relies on Recusa not returning.
    if (Q_Documentos.FieldByName(QStringLiteral("ID_INTEGRACAO")).AsFloat() != 0)
        Recusa(QStringLiteral("Já foi integrado a NicePlanet"), mtInformation);
    F_Documentos->AlteraRegistro(Q_Documentos);
    ReabreQuery(Q_Documentos, {{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}});
}

// A document the service holds is only marked deleted, and leaves the list.
void TF_Entidade2_Pecuarista::b_ExcluiDocumentoClick()
{
    if (!Q_Documentos.Active() || Q_Documentos.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // The integration number picks the way out. With 0 the row is really deleted; with, say, 57 it
    // stays in the table, marked, so the record of what was sent is kept.
    if (Q_Documentos.FieldByName(QStringLiteral("ID_INTEGRACAO")).AsFloat() != 0) {
        Q_Documentos.Edit();
        Q_Documentos.FieldByName(QStringLiteral("EXCLUIDO")).SetAsInteger(1);
        // Needs no gravaLista: the post skips the checks because EXCLUIDO is 1, and
        // Q_DocumentosAfterPost writes the row at once.
        Q_Documentos.Post();
    } else {
        Q_Documentos.Delete();
        // A delete fires no post event, so here the cached change has to be sent explicitly.
        gravaLista(Q_Documentos);
    }
    // The marked row is still in the loaded list until the query, which asks for EXCLUIDO = 0,
    // runs again.
    ReabreQuery(Q_Documentos, {{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}});
}

// Fetches the file the outside service returned for the current document and opens it. Failures
// that come from the network or the service end in a message and a plain return, so the form
// carries on as before.
void TF_Entidade2_Pecuarista::AbreArquivoRetorno()
{
    if (!Q_Documentos.Active() || Q_Documentos.IsEmpty())
        return;
    // Documents without a returned file have a blank address, and clicking that cell does nothing.
    const QString endereco = Q_Documentos.FieldByName(QStringLiteral("URL_RETORNO_NICEPLANET")).AsString().trimmed();
    if (endereco.isEmpty())
        return;
    const QString nome = Q_Documentos.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    // Refused before anything is fetched: a name that is no PDF or picture
    // is never written nor opened.
    anexos::ExigeTipo(nome, QByteArray(), anexos::kPdfImagens);
    // Declared outside the try block because the status and body are used after it.
    net::HttpResponse resposta;
    try {
        net::HttpClient cliente(net::ClientSettings::fromSettings(QStringLiteral("niceplanet")));
        resposta = cliente.get(endereco);
    } catch (const net::NetError& erro) {
        // Here no answer came at all, so the message gives the network error. An answer with an
        // error status is handled separately below.
        MessageDlg(QStringLiteral("Não foi possível baixar o arquivo de retorno da NicePlanet: ") + erro.Message(),
                   mtError, {mbOK});
        return;
    }
    // A 404 and a 200 with no bytes both end here, since neither gives a file to open. The message
    // carries the status the service sent.
    if (!resposta.ok() || resposta.body.isEmpty()) {
        MessageDlg(QStringLiteral("Não foi possível baixar o arquivo de retorno da NicePlanet: o serviço respondeu %1.")
                       .arg(resposta.status),
                   mtError, {mbOK});
        return;
    }
    // The kinds are passed again, this time with the bytes, which were not yet at hand when the
    // name was checked.
    anexos::Abre(nome, resposta.body, anexos::kPdfImagens);
}

// Sets the link's own key and its rancher. The process itself stays empty here and is filled by
// b_IncluiProcessoClick after the row is appended.
void TF_Entidade2_Pecuarista::Q_ProcessosNewRecord(TQuery& q)
{
    q.FieldByName(QStringLiteral("ID_PECUARISTA_PROC_JUDICIAL"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_PECUARISTA_PROC_JUDICIAL")));
    q.FieldByName(QStringLiteral("ID_PECUARISTA")).SetAsFloat(IdPecuarista());
}

// Refuses a link when the rancher already has a different process with the same validity, or the
// same process. The two are asked separately so that the user gets the message that fits.
void TF_Entidade2_Pecuarista::Q_ProcessosBeforePost(TQuery& q)
{
    const TField& processo = q.FieldByName(QStringLiteral("ID_REINF_PROCESSO"));
    // Without a process there is nothing to compare, and the checks are passed over.
    if (processo.IsNull() || processo.AsLargeInt() <= 0)
        return;
    // One set of values serves both queries, so the parameter names in the two statements have to
    // stay the same.
    const std::vector<std::pair<QString, QVariant>> valores{
        {QStringLiteral("ID_PECUARISTA"), q.FieldByName(QStringLiteral("ID_PECUARISTA")).AsFloat()},
        {QStringLiteral("PROCESSO"), processo.AsFloat()},
        {QStringLiteral("CHAVE"), q.FieldByName(QStringLiteral("ID_PECUARISTA_PROC_JUDICIAL")).AsFloat()}};
    // Validities compared as the register keeps them, an open end (null)
    // equal to another open end.
    const QVariant mesmaValidade = PegaValorConsulta(
        QStringLiteral("SELECT /*PRG#7348*/ COUNT(*)\n"
                       "  FROM ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL PJ, ZELVA_FIS.REINF_PROCESSO RP,\n"
                       "       ZELVA_FIS.REINF_PROCESSO NOVO\n"
                       " WHERE RP.ID_REINF_PROCESSO = PJ.ID_REINF_PROCESSO\n"
                       "   AND NOVO.ID_REINF_PROCESSO = :PROCESSO\n"
                       "   AND PJ.ID_PECUARISTA = :ID_PECUARISTA\n"
                       "   AND PJ.ID_PECUARISTA_PROC_JUDICIAL <> :CHAVE\n"
                       "   AND PJ.ID_REINF_PROCESSO <> :PROCESSO\n"
                       "   AND NVL(RP.INICIO_VALIDADE, 0) = NVL(NOVO.INICIO_VALIDADE, 0)\n"
                       "   AND NVL(RP.FIM_VALIDADE, 0) = NVL(NOVO.FIM_VALIDADE, 0)"),
        valores);
    if (mesmaValidade.toInt() > 0)
        recusaAtencao(QStringLiteral("Operação Não Permitida. Já Existe Um Processo com a mesma Validade!"));
    // Counts other links of this rancher to the same process. The search in b_IncluiProcessoClick
    // already hides linked processes, but one may have been linked from elsewhere since the search
    // was opened.
    const QVariant mesmo =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG#7348*/ COUNT(*) FROM ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL\n"
                                         " WHERE ID_PECUARISTA = :ID_PECUARISTA AND ID_REINF_PROCESSO = :PROCESSO\n"
                                         "   AND ID_PECUARISTA_PROC_JUDICIAL <> :CHAVE"),
                          valores);
    if (mesmo.toInt() > 0)
        recusaAtencao(QStringLiteral("Operação Não Permitida. Esse mesmo processo já foi adicionado!"));
}

void TF_Entidade2_Pecuarista::b_IncluiProcessoClick()
{
    // The link row carries the rancher's key, so the rancher must be stored before a link is
    // written.
    GravaPecuarista();
    // Offers processes this rancher is not linked to yet; one linked to another rancher still
    // appears. The chosen value goes into ID_REINF_PROCESSO as it comes.
    const QVariant escolhido = PesquisaGlobal5ComValores(
        QStringLiteral(
            "SELECT /*PRG#7348*/ RP.ID_REINF_PROCESSO \"Chave Processo\", RP.NUMERO_PROCESSO \"Número Processo\",\n"
            "       RP.CODIGO_EMPRESA \"Empresa\", RP.INICIO_VALIDADE \"Início Validade\",\n"
            "       RP.FIM_VALIDADE \"Fim Validade\"\n"
            "  FROM ZELVA_FIS.REINF_PROCESSO RP\n"
            " WHERE NOT EXISTS (SELECT 1 FROM ZELVA_PEC.PECUARISTA_PROCESSO_JUDICIAL PJ\n"
            "                    WHERE PJ.ID_REINF_PROCESSO = RP.ID_REINF_PROCESSO\n"
            "                      AND PJ.ID_PECUARISTA = :ID_PECUARISTA)"),
        {{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}}, 1, 2, 3);
    // Closing the search without a choice gives an invalid or null value, and no row is appended.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // A row still open from before is written first, so that its fate is settled on its own and
    // not mixed with the new link.
    if (Q_Processos.Editing())
        gravaLista(Q_Processos);
    Q_Processos.Append();
    Q_Processos.FieldByName(QStringLiteral("ID_REINF_PROCESSO")).SetValue(escolhido);
    try {
        // The post inside gravaLista runs Q_ProcessosBeforePost, so this one call both checks the
        // link and stores it.
        gravaLista(Q_Processos);
    } catch (...) {
        // A link its checks refused has nothing left to mend: it goes.
        if (Q_Processos.Editing())
            Q_Processos.Cancel();
        // Passed on unchanged, whether it is a silent abort or a database error, so that the
        // caller learns that nothing was added.
        throw;
    }
    // The number, type and dates in the grid belong to joined tables; the appended row holds just
    // keys until the list is read again.
    ReabreQuery(Q_Processos, {{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}});
}

void TF_Entidade2_Pecuarista::b_ExcluiProcessoClick()
{
    if (!Q_Processos.Active() || Q_Processos.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Removes the link and not the process, which stays in its register and is offered again by
    // the search for this rancher.
    Q_Processos.Delete();
    gravaLista(Q_Processos);
    ReabreQuery(Q_Processos, {{QStringLiteral("ID_PECUARISTA"), IdPecuarista()}});
}

}  // namespace zelva

namespace {

// The demo rancher on its signature cards, where a show leaves it.
class PecuaristaNosCartoes : public zelva::TF_Entidade2_Pecuarista {
public:
    // The base version makes the data page current, so the cards page can be chosen only after it
    // has run. The lists are open by then and the cards appear filled.
    void FormShow() override
    {
        TF_Entidade2_Pecuarista::FormShow();
        PageControl1->setCurrentWidget(tsCartaoAssinatura);
    }
};

}  // namespace

// Demo rancher 1003 (Agropecuária Boa Vista), or the entity the caller
// chose, shown on its signature cards.
ZELVA_SCREEN(TF_Entidade2_Pecuarista,
             {.caption = "Entidade Pecuarista",
              .openedBy = "o botão \"&Detalhe\" do tipo Pecuarista no detalhe da entidade",
              .record = "o código da entidade; sem ele, 1003"},
             [](const QString& registro) {
                 // An empty record picks the demo rancher; any other text is turned into an entity
                 // code first.
                 auto tela = zelva::NoDetalheDaEntidade<PecuaristaNosCartoes>(
                     registro.isEmpty() ? 1003 : zelva::CodigoEntidadeDemonstracao(registro));
                 // FormShow is called here so that the screen is sized and its lists are loaded
                 // when it is handed over. The unchecked cast holds because the line above asks
                 // for exactly this class.
                 static_cast<PecuaristaNosCartoes*>(tela.get())->FormShow();
                 return tela;
             })
