#pragma once

#include <QString>

// The statements of the payment modalities of a payable title: the
// modality rows as the title editor lists them and the modality editor
// edits them, what saves them, the title's totals, and the look-ups and
// lists of the modality editor.
namespace zelva {

// The title's modalities (parameter SEQUENCIAL_TITULO_PAGAR), every column
// under the editor's name, the payee's account taken from the supplier or
// its entity's first active account where the row has none, with the names
// of both banks, the paying bank's layout, the INSS code, the four blocks
// of the collection line and the title's sums. Constants, so that the
// title editor's declaration names them.
extern const char* const kSqlModalidadesTitulo;
// The title's live total (VALOR_TOTAL, rejected items out), the value of
// modalities already settled (VALOR_MODALIDADE_BAIXADA), the plain sum and
// the count.
extern const char* const kSqlTotalModalidadesTitulo;
// The update object's statements: the writers' columns from the editor's.
extern const char* const kSqlInsereModalidade;
extern const char* const kSqlAlteraModalidade;
extern const char* const kSqlExcluiModalidade;

// The local company of a title (parameter codigo_empresa).
[[nodiscard]] QString SqlEmpresaLocal();
// The INSS GPS payment codes of the Unibanco tribute sheet ("Código",
// "Descrição", "Tipo documento"), 76 rows.
[[nodiscard]] QString SqlTipoDocUnb();
// The Citibank branches ("Código", "Filial"), eleven rows.
[[nodiscard]] QString SqlFilialCitiBank();
// Row `linha` of the boleto field grid: its description, value and column
// as the parameters DESCRICAO_CAMPO_<linha>, VALOR_CAMPO_<linha> and
// NOME_CAMPO_<linha>, so no value typed or read is ever part of the text.
[[nodiscard]] QString SqlBoleto(int linha);
// The rows of the boleto field grid of a bar-code type and layout
// (parameters Id_Tipo_CodBar, Tipo).
[[nodiscard]] QString SqlCamposBoleto();
// The field map of a bar-code type and layout in its order, with the last
// position mapped (parameters Id_Tipo_CodBar, Tipo).
[[nodiscard]] QString SqlConfigBoleto();
// The default bar-code type of a bank (parameter CODIGO_BANCO).
[[nodiscard]] QString SqlTipoCodBarPadrao();
// The payee bank the title's supplier gives: the stored modality row's
// (titulo_modalidade), else the supplier's, else its entity's first active
// account's (titulo).
[[nodiscard]] QString SqlBancoFavorecidoPadrao();
// The INSS payment parameter of a code (CODIGO_PARAMETRO_PAG_INSS).
[[nodiscard]] QString SqlParametroInss();

// The look-ups (WordSearch bound by the dialog).
[[nodiscard]] QString SqlPesquisaBanco();
[[nodiscard]] QString SqlPesquisaBancoPagador();
[[nodiscard]] QString SqlPesquisaTipoCodBar();  // parameter CODIGO_BANCO
[[nodiscard]] QString SqlPesquisaParametroInss();

// The modality views of a paying bank (parameter codigo_banco).
[[nodiscard]] QString SqlModalidadePagFor();
[[nodiscard]] QString SqlFinalidadeDocPagto();
[[nodiscard]] QString SqlCompTipoServicoPagto();
[[nodiscard]] QString SqlFinalidadeTedPagto();

// The supplier update of the modality editor (parameters tipo_chave,
// chave_pix, fornecedor; banco, agencia, digito_agencia, conta,
// digito_conta, fornecedor) and the user's right to it.
[[nodiscard]] QString SqlAtualizaPixFornecedor();
[[nodiscard]] QString SqlAtualizaContaFornecedor();
[[nodiscard]] QString SqlDireitoAlterarFornecedor();

}  // namespace zelva
