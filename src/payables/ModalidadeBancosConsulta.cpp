/*
 * Turns a payment modality of four banks (41, 422, 637 and 756) into a list of steps for the
 * editor: which tab to show, which controls to enable, which columns to write or clear. Nothing is
 * applied here; each function collects its steps in a Passos built from the context and returns
 * them. The table of control names lets the banks share the common steps, while a function for
 * each bank holds its own rules. ConfiguraModalidadeBanco arranges the screen, LimpaCamposBanco
 * resets the columns of a record being inserted, and the last two functions guard the PIX choice
 * of Banrisul.
 */
#include "payables/ModalidadeBancosConsulta.h"

#include "frame/ChavePix.h"

namespace zelva {
namespace {

// The control names of each bank, built once on first use. NomesDoBancoConsulta hands out pointers
// into this vector, so it must stay constant. A new bank needs a row here, a case in
// ConfiguraModalidadeBanco and its code lists in LimpaCamposBanco.
const std::vector<NomesBancoConsulta>& tabela()
{
    static const std::vector<NomesBancoConsulta> nomes = {
        {41,
         "pgcBanrisulTipoDocumentos",
         {"tabBanrisulContaCorrente", "tabBanrisulTT", "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo"},
         "PnlBanrisulFavorecido",
         "rgpBanrisulCamaraCompensacao",
         "edtBanrisulCodBarraTT",
         "LblBancoFornBanrisul",
         "LblTipoCodigoBarraBanrisul",
         "edtBanrisulBancoFornecedor",
         "edtBanrisulBancoFornecedorTT",
         "LblExercicioBanrisul",
         "edtExercicioBanrisul",
         {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia", "lblBanrisulTributoCodPagamento",
          "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"}},
        {422,
         "pgcSafraTipoDocumentos",
         {"tabSafraContaCorrente", "tabSafraTitulo"},
         "PnlSafraFavorecido",
         "rgpSafraCamaraCompensacao",
         "edtSafraCodBarraTT",
         "LblBancoFornSafra",
         "LblTipoCodigoBarraSafra",
         "edtSafraBancoFornecedor",
         "edtSafraBancoFornecedorTT",
         "",
         "",
         {}},
        {637,
         "pgcSofisaTipoDocumentos",
         {"tabSofisaContaCorrente", "tabSofisaTT", "tabSofisaContasTributosComCodigoBarras", "tabSofisaTributo",
          "tabSofisaPIX"},
         "pnlSofisaFavorecido",
         "rgpSofisaCamaraCompensacao",
         "edtSofisaCodBarraTT",
         "LblBancoFornSofisa",
         "LblTipoCodigoBarraSofisa",
         "edtSofisaBancoFornecedor",
         "edtSofisaBancoFornecedorTT",
         "LblExercicioSofisa",
         "edtExercicioSofisa",
         {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento",
          "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"}},
        {756,
         "PgCSicoob",
         {"TbSCreditoCCSicoob", "TbSDupBancariaSicoob", "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob"},
         "PnlFavorecidoCPF_CNPJSicoob",
         "cxDBRadioGroup28",
         "EdtCodBarraSicoob",
         "LblBancoFornSicoob",
         "LblTipoCodigoBarraSicoob",
         "DBEdit156",
         "DBEdtCodBancoFornSicoob",
         "LblExercicioSicoob",
         "DBEditExercicioSicoob",
         {"Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25"}},
    };
    return nomes;
}

QString nome(const char* texto) { return QString::fromLatin1(texto); }

// The membership test of these tabs: the code looked for inside a list
// written as text; an empty code is in no list.
bool contem(const QString& lista, const QString& codigo)
{
    // QString::contains is true for an empty argument, hence the first test. The search is for a
    // substring, not for a list element, so codes must come in their full form: "03" is found in
    // "01, 03", but so would "3" be.
    return !codigo.isEmpty() && lista.contains(codigo);
}
bool em(const Passos& p, const char* lista) { return contem(QString::fromLatin1(lista), p.modalidade()); }

// The boleto columns, emptied by all three clean-up branches: account, title and tax.
const std::initializer_list<const char*> kCobranca = {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                                      "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                                      "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};
// The tax columns. The account and title branches empty them all; limpaTributo keeps them, except
// for four when the modality is not "16".
const std::initializer_list<const char*> kTributo = {
    "ID_FGTS",          "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_RECEITA_TRIBUTO",
    "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE",      "NOME_CONTRIBUINTE",
    "EXERCICIO",        "VALOR_OUTRAS_ENTIDADES",   "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
    "ID_PARAMETRO_PAGAMENTO_INSS"};
// The favoured party's bank, agency and account, emptied where a PIX payment goes by key or QR
// code instead.
const std::initializer_list<const char*> kContaFavorecido = {"CODIGO_BANCO_FORNECEDOR",  "BANCO_CREDITO",
                                                             "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                                             "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
// The columns of kCobranca without CODIGO_BARRA_BOLETO, for the PIX branches. A boleto column
// added to one list probably concerns the other.
const std::initializer_list<const char*> kBlocosEDatas = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                                          "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                                          "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};

// indicativo is false for Safra, whose INDICATIVO_FORMA_PAGAMENTO was set to "01" by
// LimpaCamposBanco just before and must survive.
void limpaTransferencia(Passos& p, bool indicativo)
{
    p.limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
    if (indicativo)
        p.limpa({"INDICATIVO_FORMA_PAGAMENTO"});
}

// False both for a value that gives no bank code and for code 0, so the exit rule of the bank box
// is not run without a real bank.
bool bancoFavorecidoPositivo(const Passos& p)
{
    const auto banco = CodigoBanco(p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")));
    return banco && *banco > 0;
}

// A sheet of the tab: its page control shown, its tab shown and active.
void folha(Passos& p, const NomesBancoConsulta& n, const char* f)
{
    p.mostra(nome(n.pagina)).mostra(nome(f)).ativa(nome(f));
}

// Caption and length limit must change together: the long form DDMMAAAA takes 8 characters, the
// short form MMAAAA takes 6.
void exercicio(Passos& p, const NomesBancoConsulta& n, bool longo)
{
    p.legenda(nome(n.rotuloExercicio),
              longo ? QStringLiteral("Exercício (DDMMAAAA)") : QStringLiteral("Exercício (MMAAAA)"));
    p.tamanhoMaximo(nome(n.exercicio), longo ? 8 : 6);
}

// Arranges a tax sheet. The reference controls are hidden first and shown again for "16" alone.
// The favoured-party panel, which ConfiguraModalidadeBanco has already shown, is hidden here, so
// this must come after that step. "16" and "18" take the long period; the other tax codes, such as
// "17", take the short one.
void tributoSemReferencia(Passos& p, const NomesBancoConsulta& n, const char* f)
{
    folha(p, n, f);
    for (const char* c : n.referencia)
        p.esconde(nome(c));
    p.esconde(nome(n.painelFavorecido));
    exercicio(p, n, em(p, "16, 18"));
    if (p.modalidade() == QLatin1String("16"))
        for (const char* c : n.referencia)
            p.mostra(nome(c));
}

void alternaPorLayout(Passos& p, const TelaBancoConsulta& tela, const char* grupo)
{
    // Without an item reader the answer is -1, which counts like any item but 1: the entry goes to
    // "B", and only item 1 gives "L".
    const int item = tela.item ? tela.item(nome(grupo)) : -1;
    p.alternaEntradaCodigoBarra(item == 1 ? "L" : "B");
}

// The DOC/TED clearing codes written only while an existing record is
// edited (Sofisa and Sicoob).
void camaraNaEdicao(Passos& p, const NomesBancoConsulta& n, const char* tedDoc, const char* limpas)
{
    // The group starts enabled and is locked again only for the codes in tedDoc, whose clearing
    // code follows from the modality.
    p.habilitado(nome(n.grupoCamara), true);
    if (bancoFavorecidoPositivo(p))
        p.executaSaida(nome(n.bancoConta));
    if (em(p, tedDoc)) {
        p.habilitado(nome(n.grupoCamara), false);
        // A record being inserted gets the same codes from limpaConta instead. "03" writes "700";
        // the other codes of tedDoc, such as "41", write "018".
        if (p.contexto().edicao && !p.contexto().insercao)
            p.atribui("CODIGO_COMPENSACAO", p.modalidade() == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
    } else if (em(p, limpas)) {
        // Unlike the writing above, this clearing does not depend on the edit state.
        p.limpa({"CODIGO_COMPENSACAO"});
    }
}

// Chooses the Banrisul sheet by modality: account, title, bar-code tax or other tax. A modality
// outside these lists adds no step, so the page stays hidden as the caller left it.
void banrisul(Passos& p, const NomesBancoConsulta& n, const TelaBancoConsulta& tela)
{
    const bool editando = p.contexto().edicao;
    if (em(p, "01, 03, 05, 10, 41, 43, 45")) {
        folha(p, n, "tabBanrisulContaCorrente");
        // The PIX controls are disabled for every account modality and enabled again further down
        // for "45", so that nothing stays open from a modality chosen earlier.
        p.habilitado({QStringLiteral("pnlBanrisulPix"), QStringLiteral("ckb_Banrisul_tipo_chave_pix"),
                      QStringLiteral("ckb_Banrisul_tipo_conta_pix")},
                     false);
        p.editavel(QStringLiteral("edt_Banrisul_chave_pix"), false);
        p.editavel({QStringLiteral("edtBanrisulBancoFornecedor"), QStringLiteral("edtBanrisulAgenciaFornecedor"),
                    QStringLiteral("edtBanrisulDigitoAgenciaFornecedor"), QStringLiteral("edtBanrisulContaCorrenteFornecedor"),
                    QStringLiteral("edtBanrisulDigitoContaCorrenteFornecedor")},
                   true);
        p.habilitado(QStringLiteral("btnBanrisulBancoFornecedor"), true);
        if (bancoFavorecidoPositivo(p))
            p.executaSaida(nome(n.bancoConta));
        // Of the codes in this branch, only "01" and "10" leave the clearing group open to the
        // user.
        p.habilitado(nome(n.grupoCamara), !em(p, "03, 05, 41, 43, 45"));
        if (editando) {
            // While editing, "03" and "05" give "700", "41" and "43" give "018", and "45" gives
            // "009" below; "01" and "10" write nothing here.
            if (em(p, "03, 05"))
                p.atribui("CODIGO_COMPENSACAO", QStringLiteral("700"));
            else if (em(p, "41, 43"))
                p.atribui("CODIGO_COMPENSACAO", QStringLiteral("018"));
        }
        if (p.modalidade() == QLatin1String("45")) {
            p.habilitado({QStringLiteral("pnlBanrisulPix"), QStringLiteral("ckb_Banrisul_tipo_chave_pix"),
                          QStringLiteral("ckb_Banrisul_tipo_conta_pix")},
                         true);
            p.editavel(QStringLiteral("edt_Banrisul_chave_pix"), true);
            p.habilitado(nome(n.grupoCamara), false);
            if (editando)
                p.atribui("CODIGO_COMPENSACAO", QStringLiteral("009"));
        }
        // Runs for every account modality, and comes last so that the click rule of the key type
        // acts after the enabling steps above.
        p.executaClique(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    } else if (em(p, "20, 30, 31")) {
        folha(p, n, "tabBanrisulTT");
        p.carregaCamposBoleto();
        // The exit rule of the title's bank box runs only when the record already has a bank.
        if (!p.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
            p.executaSaida(nome(n.bancoTitulo));
    } else if (p.modalidade() == QLatin1String("11")) {
        folha(p, n, "tabBanrisulContasTributosComCodigoBarras");
        alternaPorLayout(p, tela, "RdGTipoLayoutTributosBanrisul");
    } else if (em(p, "16, 17, 18")) {
        tributoSemReferencia(p, n, "tabBanrisulTributo");
    }
}

// An item of a group bound to a column: the one whose value the record
// holds, -1 for none.
int itemDoValor(const Passos& p, const char* coluna, std::initializer_list<const char*> valores)
{
    const QString v = p.texto(QString::fromLatin1(coluna));
    int i = 0;
    for (const char* c : valores) {
        if (v == QLatin1String(c))
            return i;
        ++i;
    }
    // Callers test for a negative result to know that the stored value fits no item and a default
    // has to be selected.
    return -1;
}

// The position in the list is the item number, so the order matters: "OUT" is item 5, the default
// that safra selects for a title.
const std::initializer_list<const char*> kTiposDocumentoSafra = {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"};
// Also in item order: "01" is item 0, the default selected for a title.
const std::initializer_list<const char*> kOcorrenciasSafra = {"01", "02", "03", "04", "05", "06"};

// Safra uses letter codes. Cheque, DOC, TED and account credit share one sheet, which is why its
// caption is rewritten on each pass; "CAB" and "COB" use the title sheet.
void safra(Passos& p, const NomesBancoConsulta& n)
{
    if (em(p, "CC, DOC, TED, CHQ")) {
        folha(p, n, "tabSafraContaCorrente");
        const bool cheque = p.modalidade() == QLatin1String("CHQ");
        p.visivel(QStringLiteral("pnlSafraCamaraCompensacao"), !cheque);
        if (!cheque) {
            p.legenda(QStringLiteral("tabSafraContaCorrente"), QStringLiteral("DOC / TED / Crédito em Conta"));
            // "DOC" selects item 0, "TED" item 1 and "CC" item 2. The group is then locked,
            // because the modality has already decided the choice.
            const int item = p.modalidade() == QLatin1String("DOC") ? 0 : p.modalidade() == QLatin1String("TED") ? 1 : 2;
            p.seleciona(nome(n.grupoCamara), item);
            p.habilitado(nome(n.grupoCamara), false);
        } else {
            p.legenda(QStringLiteral("tabSafraContaCorrente"), QStringLiteral("Cheque Administrativo"));
        }
        p.editavel({QStringLiteral("edtSafraBancoFornecedor"), QStringLiteral("edtSafraAgenciaFornecedor"),
                    QStringLiteral("edtSafraDigitoAgenciaFornecedor"), QStringLiteral("edtSafraContaCorrenteFornecedor"),
                    QStringLiteral("edtSafraDigitoContaCorrenteFornecedor")},
                   true);
        p.habilitado(QStringLiteral("btnSafraBancoFornecedor"), true);
        if (bancoFavorecidoPositivo(p))
            p.executaSaida(nome(n.bancoConta));
        // For an account payment both groups are set regardless of the record, while the title
        // branch below keeps a stored value that matches an item.
        p.seleciona(QStringLiteral("rgSafraTipoDocumento"), 5);
        p.seleciona(QStringLiteral("rgSafraCodigoOcorrencia"), 0);
    } else if (em(p, "CAB, COB")) {
        folha(p, n, "tabSafraTitulo");
        p.legenda(QStringLiteral("tabSafraTitulo"), QStringLiteral("Liquidação de cobrança"));
        p.carregaCamposBoleto();
        if (!p.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
            p.executaSaida(nome(n.bancoTitulo));
        // "NF" is item 1 and is left alone; a blank or unlisted value gives -1 and item 5 is
        // selected.
        if (itemDoValor(p, "TIPO_DOCUMENTO", kTiposDocumentoSafra) < 0)
            p.seleciona(QStringLiteral("rgSafraTipoDocumentoTT"), 5);
        if (itemDoValor(p, "INDICATIVO_FORMA_PAGAMENTO", kOcorrenciasSafra) < 0)
            p.seleciona(QStringLiteral("rgSafraCodigoOcorrenciaTT"), 0);
    }
}

void sofisa(Passos& p, const NomesBancoConsulta& n, const TelaBancoConsulta& tela)
{
    if (em(p, "01, 03, 04, 05, 41, 43, 44, 50, 70")) {
        folha(p, n, "tabSofisaContaCorrente");
        // The first list locks the clearing group and gets a code, the second loses it. Together
        // they must cover the codes of the branch, or a stored clearing code stays as it was.
        camaraNaEdicao(p, n, "03, 41, 43, 44", "01, 04, 05, 50, 70");
    } else if (em(p, "30, 31")) {
        folha(p, n, "tabSofisaTT");
        p.carregaCamposBoleto();
        if (!p.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
            p.executaSaida(nome(n.bancoTitulo));
    } else if (p.modalidade() == QLatin1String("11")) {
        folha(p, n, "tabSofisaContasTributosComCodigoBarras");
        alternaPorLayout(p, tela, "RdGTipoLayoutTributosSofisa");
    } else if (em(p, "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27")) {
        tributoSemReferencia(p, n, "tabSofisaTributo");
    } else if (em(p, "45, 47")) {
        folha(p, n, "tabSofisaPIX");
        // Key and QR code exclude each other: "45" enables the key type and key, "47" enables only
        // the QR code box.
        const bool chave = p.modalidade() == QLatin1String("45");
        p.habilitado({QStringLiteral("ckb_Sofisa_tipo_chave_pix"), QStringLiteral("edt_Sofisa_chave_pix")}, chave);
        p.habilitado(QStringLiteral("edt_sofisa_pix_qrcode"), !chave);
        p.seleciona(QStringLiteral("ckb_sofisa_tipo_do_pagamento"), 0);
    }
}

void sicoob(Passos& p, const NomesBancoConsulta& n, const TelaBancoConsulta& tela)
{
    if (em(p, "01, 03, 05, 41, 43")) {
        folha(p, n, "TbSCreditoCCSicoob");
        // Same split as in sofisa, with the shorter list of codes that this bank's account sheet
        // accepts.
        camaraNaEdicao(p, n, "03, 41, 43", "01, 05");
    } else if (em(p, "30, 31")) {
        folha(p, n, "TbSDupBancariaSicoob");
        p.carregaCamposBoleto();
        if (!p.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
            p.executaSaida(nome(n.bancoTitulo));
    } else if (p.modalidade() == QLatin1String("11")) {
        folha(p, n, "TbSContasTributosComCodigoBarrasSicoob");
        alternaPorLayout(p, tela, "RdGTipoLayoutTributosSicoob");
    } else if (em(p, "16, 17, 18")) {
        tributoSemReferencia(p, n, "TbSTributoSicoob");
    }
}

// Blanks the captions that go with the bar code; each caller also clears ID_TIPO_CODBAR, so that
// label and column agree.
void rotulosVazios(Passos& p, const NomesBancoConsulta& n)
{
    p.legenda(nome(n.rotuloBanco), QString()).legenda(nome(n.rotuloTipoCodBar), QString());
}

// The account branch of the clean-up.
void limpaConta(Passos& p, const NomesBancoConsulta& n, const TelaBancoConsulta& tela)
{
    const int banco = n.banco;
    const bool safra = banco == 422;
    // Safra is left out of several steps here: its clearing group is locked by safra(), and its
    // INDICATIVO_FORMA_PAGAMENTO was written just before this call.
    if (!safra)
        p.habilitado(nome(n.grupoCamara), true);
    p.limpa(kCobranca).limpa(kTributo).limpa({"VALOR_DOCUMENTO"});
    if (!safra)
        p.limpa({"INDICATIVO_FORMA_PAGAMENTO"});
    p.limpaTexto(nome(n.caixaCodigo));
    if (safra) {
        p.limpa({"FINALIDADE_DOC"});
    } else {
        const char* contas = banco == 41 ? "01, 10, 03, 41, 43, 45" : banco == 637 ? "01, 03, 05, 41, 43, 44" : "01, 03, 05, 41, 43";
        // The bar-code type is dropped only on arrival from a modality that is not an account one.
        // For Sicoob, going from "30" to "01" clears it, going from "03" to "01" keeps it, and
        // with no previous modality nothing is done.
        if (!tela.modalidadeAnterior.isEmpty() && !contem(QString::fromLatin1(contas), tela.modalidadeAnterior)) {
            p.limpa({"ID_TIPO_CODBAR"});
            rotulosVazios(p, n);
        }
    }
    p.fechaCamposBoleto();
    // The TED and DOC defaults and the clearing codes below are for the other three banks.
    if (safra)
        return;
    // Banrisul keeps a value already filled in and takes the default only for an empty column;
    // Sofisa and Sicoob are always overwritten. A FINALIDADE_TED of "10" stays "10" for bank 41
    // and becomes "5" for 637.
    const auto padrao = [&](const char* coluna, const QString& valor) {
        if (banco != 41 || p.vazio(QString::fromLatin1(coluna)))
            p.atribui(coluna, valor);
    };
    padrao("FINALIDADE_TED", QStringLiteral("5"));
    padrao("FINALIDADE_DOC", QStringLiteral("20"));
    padrao("COMP_TIPO_SERVICO", QStringLiteral("01"));
    if (p.vazio(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")))
        p.atribui("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    const char* tedDoc = banco == 41 ? "03, 41, 43, 10" : banco == 637 ? "03, 41, 43, 44" : "03, 41, 43";
    // "03" gives "700" and the rest of the list "018", so "10" of Banrisul also gives "018". A
    // code outside the list loses its clearing code.
    if (em(p, tedDoc)) {
        p.habilitado(nome(n.grupoCamara), false);
        p.atribui("CODIGO_COMPENSACAO", p.modalidade() == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
    } else {
        p.limpa({"CODIGO_COMPENSACAO"});
    }
    // Must follow the step above, which clears CODIGO_COMPENSACAO for "45" because that code is
    // not in tedDoc; in the opposite order the "009" would be lost.
    if (banco == 41 && p.modalidade() == QLatin1String("45")) {
        p.atribui("CODIGO_COMPENSACAO", QStringLiteral("009"));
        // With a key type of bank details the payment still needs the account columns, so they and
        // the type are kept; for any other type they are cleared with the key.
        if (TipoChavePixDoValor(p.texto(QStringLiteral("TIPO_CHAVE"))) != TipoChavePix::DadosBancarios)
            p.limpa(kContaFavorecido).limpa({"TIPO_CHAVE", "CHAVE_PIX"});
        p.limpa({"PIX_QRCODE"}).limpa(kBlocosEDatas);
        // An empty key or key type is filled from the supplier, each on its own.
        if (p.vazio(QStringLiteral("CHAVE_PIX")))
            p.atribui("CHAVE_PIX", p.fornecedor(QStringLiteral("CHAVE_PIX")));
        if (p.vazio(QStringLiteral("TIPO_CHAVE")))
            p.atribui("TIPO_CHAVE", p.fornecedor(QStringLiteral("TIPO_CHAVE")));
        p.executaClique(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    }
}

// Unlike the account and tax clean-ups, this one neither empties the bar-code box nor closes the
// boleto fields. Safra has FINALIDADE_DOC and the bar-code type cleared, while the other banks get
// "3" as FINALIDADE_DOC.
void limpaTitulo(Passos& p, const NomesBancoConsulta& n)
{
    const bool safra = n.banco == 422;
    limpaTransferencia(p, !safra);
    p.limpa(kTributo).limpa(kCobranca);
    if (safra) {
        p.limpa({"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
        rotulosVazios(p, n);
    } else {
        p.atribui("FINALIDADE_DOC", QStringLiteral("3"));
    }
}

void limpaTributo(Passos& p, const NomesBancoConsulta& n)
{
    limpaTransferencia(p, true);
    p.limpa(kCobranca).limpa({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
    p.limpaTexto(nome(n.caixaCodigo));
    rotulosVazios(p, n);
    p.fechaCamposBoleto();
    // The reference and INSS parameter columns belong to "16", the one modality for which
    // tributoSemReferencia shows the reference controls; for the others they are emptied so that
    // no hidden value remains.
    if (p.modalidade() != QLatin1String("16"))
        p.limpa({"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS",
                 "DESCRICAO_PARAMETRO_PAG_INSS"});
    p.atribui("FINALIDADE_DOC", QStringLiteral("3"));
}

}  // namespace

bool BancoDeConsulta(int banco) { return NomesDoBancoConsulta(banco) != nullptr; }

// Returns a pointer into the static table, valid for the whole run and not to be deleted, or null
// for a bank that is not in it.
const NomesBancoConsulta* NomesDoBancoConsulta(int banco)
{
    for (const NomesBancoConsulta& n : tabela())
        if (n.banco == banco)
            return &n;
    return nullptr;
}

std::vector<Passo> ConfiguraModalidadeBanco(int banco, const ContextoModalidade& contexto, const TelaBancoConsulta& tela)
{
    Passos p(contexto);
    const NomesBancoConsulta* n = NomesDoBancoConsulta(banco);
    if (!n)
        return {};
    // Comes before the bank's own function, which may write a new CODIGO_COMPENSACAO; placed after
    // it, this would wipe that value.
    if ((banco == 41 || banco == 422) && contexto.insercao)
        p.limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    // Everything is hidden first, so the bank's function only has to show one sheet and the
    // previous one cannot stay visible. A modality it does not know leaves the whole page control
    // hidden.
    p.esconde(nome(n->pagina));
    for (const char* f : n->folhas)
        p.esconde(nome(f));
    p.mostra(nome(n->painelFavorecido));
    if (banco == 756)
        p.mostra(QStringLiteral("PnlFavorecidoSicoob"));
    switch (banco) {
    case 41: banrisul(p, *n, tela); break;
    case 422: safra(p, *n); break;
    case 637: sofisa(p, *n, tela); break;
    case 756: sicoob(p, *n, tela); break;
    default: break;
    }
    return p.lista();
}

LimpezaBanco LimpaCamposBanco(int banco, const ContextoModalidade& contexto, const TelaBancoConsulta& tela)
{
    const NomesBancoConsulta* n = NomesDoBancoConsulta(banco);
    // Only a record being inserted is reset; for an existing one the result is empty, with no
    // steps and no modality.
    if (!n || !contexto.insercao)
        return {};
    Passos p(contexto);
    p.atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    // The account and title branches clear this column again through kTributo, so the 2 lasts for
    // a tax modality, among others.
    p.atribui("TIPO_CONTRIBUINTE", 2);
    // A stored bank code of 0 stands for no bank and is cleared.
    if (MesmoBanco(p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")), 0))
        p.limpa({"CODIGO_BANCO_FORNECEDOR"});
    // Written before the branches, which for Safra therefore skip clearing
    // INDICATIVO_FORMA_PAGAMENTO.
    if (banco == 422) {
        p.atribui("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        p.atribui("TIPO_DOCUMENTO", QStringLiteral("OUT"));
    }
    // The code lists decide the clean-up branch and are tested in the order account, title, tax.
    // They are separate from the lists in the bank functions, so a new modality has to be entered
    // in both places.
    const char* contas = banco == 41    ? "01, 03, 10, 41, 43, 45"
                         : banco == 637 ? "01, 03, 05, 41, 43, 44, 50, 70"
                         : banco == 756 ? "01, 03, 05, 41, 43"
                                        : "CC, DOC, TED, CHQ";
    const char* titulos = banco == 41 ? "20, 30, 31" : banco == 422 ? "CAB, COB" : "30, 31";
    const char* tributos = banco == 637 ? "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"
                           : banco == 422 ? ""
                                          : "16, 17, 18";
    bool ramo = true;
    if (em(p, contas))
        limpaConta(p, *n, tela);
    else if (em(p, titulos))
        limpaTitulo(p, *n);
    else if (em(p, tributos))
        limpaTributo(p, *n);
    else if (banco == 637 && em(p, "45, 47"))
        p.limpa(kContaFavorecido).limpa({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"}).limpa(kBlocosEDatas);
    else
        ramo = false;
    LimpezaBanco limpeza{p.lista(), std::nullopt};
    // The modality is reported only if a branch ran. With a code in none of the lists, the
    // defaults above are still returned but modalidade stays empty.
    if (ramo)
        limpeza.modalidade = p.modalidade();
    return limpeza;
}

QString LegendaOpcaoNaoDisponivel() { return QStringLiteral(".:: Opção Não Disponível ::."); }

// Item 2 of the clearing group is PIX. A disabled group leaves the PIX controls as they are, but
// the column clearing and the check below still run.
CliqueCamara CliqueCamaraCompensacao(const ContextoModalidade& contexto, bool grupoHabilitado, int item)
{
    Passos p(contexto);
    const bool pix = item == 2;
    if (grupoHabilitado) {
        p.habilitado({QStringLiteral("pnlBanrisulPix"), QStringLiteral("ckb_Banrisul_tipo_chave_pix"),
                      QStringLiteral("ckb_Banrisul_tipo_conta_pix")},
                     pix);
        p.editavel(QStringLiteral("edt_Banrisul_chave_pix"), pix);
    }
    const bool modalidadePix = p.modalidade().contains(QLatin1String("45"));
    // Key and key type have no place outside modality "45", so any click clears them while the
    // record is in edit.
    if (!modalidadePix && contexto.edicao)
        p.limpa({"CHAVE_PIX", "TIPO_CHAVE"});
    CliqueCamara clique;
    // PIX chosen with modality "01", for example, adds the message and sets aborta for the caller;
    // with "45" neither happens.
    if (pix && !modalidadePix) {
        p.mensagem(LegendaOpcaoNaoDisponivel(),
                   QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
        clique.aborta = true;
    }
    clique.passos = p.lista();
    return clique;
}

// Checks run in order and the first failure gives its message; nullopt means that nothing stands
// in the way. A modality of a bank other than 41 passes unchecked.
std::optional<QString> VerificaPixBanrisul(const ContextoModalidade& contexto, int itemCamara, int itemTipoChave,
                                           const QString& chave)
{
    Passos p(contexto);
    if (!MesmoBanco(p.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")), 41))
        return std::nullopt;
    const bool pix = p.modalidade() == QLatin1String("45");
    if (itemCamara == 2 && !pix)
        return QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
    // A negative item means that no key type is selected.
    if (pix && itemTipoChave < 0)
        return QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                              "\"Tipo PIX\" prenchido! Por favor verifique");
    // Key types 0 to 3 need a key, and one made only of blanks counts as missing. An item above 3
    // passes without a key.
    if (pix && itemTipoChave >= 0 && itemTipoChave <= 3 && chave.trimmed().isEmpty())
        return QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                              "\"CHAVE PIX\" prenchido! Por favor verifique");
    return std::nullopt;
}

}  // namespace zelva
