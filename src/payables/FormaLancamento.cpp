/*
 * Turns the payment form chosen in a bank's combo into an ordered list of steps for the title
 * editor. Each bank has a table of texts and codes and a function that adds its steps to a Passos;
 * PassosFormaLancamento picks both by combo. The chosen code is written before the bank's function
 * tests it, and general defaults come before the steps for single codes, so their order matters.
 * The Saida and Mudanca functions at the end build short lists in the same way for the exit or
 * change of one control.
 */
#include "payables/FormaLancamento.h"

#include "payables/ArranjoModalidade.h"

namespace zelva {
namespace {

using Itens = std::vector<ItemFormaLancamento>;

// Texts are read as UTF-8 because of their accents; the codes are plain digits. Only text and code
// are filled in here, so a table that needs the transfer flag sets it afterwards, as
// itensSantander does.
Itens lista(std::initializer_list<std::pair<const char*, const char*>> itens)
{
    Itens r;
    for (const auto& [texto, codigo] : itens)
        r.push_back({QString::fromUtf8(texto), QString::fromLatin1(codigo)});
    return r;
}

// Built on the first call and kept until the program ends, so references and pointers to its
// entries stay valid. An item number is a position in this table: 6 gives code 31 and 7 gives code
// 30, so moving an entry changes what a number means.
const Itens& itensPagfor()
{
    static const Itens itens = lista({{"Crédito Conta Corrente", "01"},
                                      {"Cheque OP - Ordem Pagamento", "02"},
                                      {"DOC - Documento Ordem de Crédito", "03"},
                                      {"Crédito Conta Corrente Real Time", "05"},
                                      {"TED CIP", "07"},
                                      {"TED STR", "08"},
                                      {"Título de Terceiro (Boleto Bancário)", "31"},
                                      {"Rastreamento de Titulo (DDA)", "30"}});
    return itens;
}

// The last entry is a single space with an empty code. ItemDaDescricao finds it by its exact text
// alone, since its second pass refuses a text that is empty once the final spaces are gone.
const Itens& itensHsbc()
{
    static const Itens itens = lista({{"Crédito Conta Corrente", "01"},
                                      {"Crédito Administrativo", "02"},
                                      {"DOC - Documento de Crédito", "03"},
                                      {"Crédito em Conta Poupança", "05"},
                                      {"Emissão de Cheque Salário", "07"},
                                      {"Arrecadação de Tributos Federais", "34"},
                                      {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
                                      {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
                                      {" ", ""}});
    return itens;
}

// The function real tests positions as well as codes: 5 to 14 run from code 16 to code 27. An
// entry inserted before or within them shifts that range, so its bounds must be changed too.
const Itens& itensReal()
{
    static const Itens itens = lista({{"Crédito em Conta Corrente", "01"},
                                      {"Cheque Pagamento / Administrativo", "02"},
                                      {"DOC / TED", "03"},
                                      {"Recibo (OP à Disposição)", "10"},
                                      {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                                      {"Tributo - DARF Normal", "16"},
                                      {"Tributo - GPS (Guia da Previdência Social)", "17"},
                                      {"Tributo - DARF Simples", "18"},
                                      {"Pagamento com Autenticação", "20"},
                                      {"Tributo - GARE SP ICMS", "22"},
                                      {"Tributo - GARE SP DR", "23"},
                                      {"Tributo - GARE SP ITCMD", "24"},
                                      {"Tributo - IPVA SP", "25"},
                                      {"Tributo - Licenciamento SP", "26"},
                                      {"Tributo - DPVAT SP", "27"},
                                      {"Liquidação de Títulos do Próprio Banco", "30"},
                                      {"Pagamento de Títulos de Outros Bancos", "31"},
                                      {"TED - Outra Titularidade", "41"},
                                      {"TED - Mesma Titularidade", "43"}});
    return itens;
}

// Codes have a meaning only together with their combo. Here 05 is DARF Simples, which is 18 in
// other tables, where 05 is a credit to a savings account.
const Itens& itensUnibanco()
{
    static const Itens itens = lista({{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
                                      {"Crédito em Conta Corrente do Unibanco", "02"},
                                      {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
                                      {"Ordem Pagamento/Cheque Administrativo", "04"},
                                      {"Liquidação de Títulos do Próprio Banco", "30"},
                                      {"Pagamento de Títulos de Outros Bancos", "31"},
                                      {"Tributo - DARF Simples", "05"},
                                      {"Tributo - DARF Normal", "06"},
                                      {"Tributo - GPS (Guia da Previdência Social)", "07"}});
    return itens;
}

// These codes have three digits, and the leading zero counts because they are compared as text:
// citibank tests "073", not "73".
const Itens& itensCitibank()
{
    static const Itens itens = lista({{"DOC COMPE", "071"},
                                      {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
                                      {"Cheque administrativo", "073"},
                                      {"Pagamento de título bancário (Ficha de Compensação)", "081"},
                                      {"TED (novo)", "083"}});
    return itens;
}

// The texts are in capitals, and ItemDaDescricao compares with case, so a description must be
// stored exactly in this form to be found. Codes 45 and 47 lead to the PIX steps.
const Itens& itensItau()
{
    static const Itens itens = lista({{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
                                      {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
                                      {"DOC \"C\"", "03"},
                                      {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
                                      {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
                                      {"DOC \"D\"", "07"},
                                      {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
                                      {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
                                      {"DARF NORMAL", "16"},
                                      {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
                                      {"DARF SIMPLES", "18"},
                                      {"IPTU", "19"},
                                      {"GARE - SP ICMS", "22"},
                                      {"IPVA", "25"},
                                      {"DPVAT", "27"},
                                      {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
                                      {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
                                      {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
                                      {"TED - OUTRO TITULAR", "41"},
                                      {"TED - MESMO TITULAR", "43"},
                                      {"CARTÃO SALÁRIO", "60"},
                                      {"PIX TRANSFERÊNCIA", "45"},
                                      {"PIX QR-CODE", "47"}});
    return itens;
}

const Itens& itensSantander()
{
    // The flags are set inside the initializer, so the table is complete before its first reader
    // sees it and can stay const afterwards.
    static const Itens itens = [] {
        Itens r = lista({{"Crédito em Conta Corrente", "01"},
                         {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
                         {"Crédito em Conta Poupança", "05"},
                         {"Ordem de Pagamento/Recibo", "10"},
                         {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                         {"Tributo - DARF Normal", "16"},
                         {"Tributo - GPS (Guia da Previdência Social)", "17"},
                         {"Tributo - DARF Simples", "18"},
                         {"Caixa \"Autenticação\"", "20"},
                         {"Tributo - GARE SP ICMS", "22"},
                         {"Tributo - GARE SP DR", "23"},
                         {"Tributo - GARE SP ITCMD", "24"},
                         {"Tributo - IPVA SP, RS e MG", "25"},
                         {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
                         {"Tributo - DPVAT SP, RS e MG", "27"},
                         {"Liquidação de Títulos do Próprio Banco", "30"},
                         {"Liquidação de Títulos outros Bancos", "31"},
                         {"Ordem de Crédito por Teleprocessamento - OCT", "35"}});
        // The flag decides the notice at the end of santander. Codes such as 31 or 16 stay
        // unflagged and raise it when the title carries an electronic payment observation.
        for (ItemFormaLancamento& i : r)
            i.transferencia = i.codigo == u"01" || i.codigo == u"03" || i.codigo == u"05" || i.codigo == u"10"
                              || i.codigo == u"20";
        return r;
    }();
    return itens;
}

// The entries run by text, not by code: position 0 is 99 and position 3 is 01. Some texts end in a
// space, which ItemDaDescricao tolerates in its second pass.
const Itens& itensBradescoCnab240()
{
    static const Itens itens = lista({{"Cadastro de favorecidos ", "99"},
                                      {"Cartão Salário", "04"},
                                      {"Cheque Pagamento / Administrativo", "02"},
                                      {"Crédito em Conta Corrente", "01"},
                                      {"Crédito em Conta Poupança", "05"},
                                      {"Débito em Conta Corrente", "50"},
                                      {"Depósito Judicial em Conta Corrente", "71"},
                                      {"Depósito Judicial em Poupança", "72"},
                                      {"DOC/TED", "03"},
                                      {"Extrato de Conta Corrente", "40"},
                                      {"Extrato de Conta Investimento", "73"},
                                      {"Extrato para Gestão de Caixa", "70"},
                                      {"Liquidação de Títulos do Próprio Banco", "30"},
                                      {"OP à Disposição", "10"},
                                      {"Pagamento com Autenticação", "20"},
                                      {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                                      {"Pagamento de Títulos de Outros Bancos", "31"},
                                      {"Pix QR-CODE", "47"},
                                      {"Pix Transferência", "45"},
                                      {"TED - Mesma Titularidade ", "43"},
                                      {"TED - Outra Titularidade ", "41"},
                                      {"TED para Transferência de Conta Investimento", "44"},
                                      {"Tributo - DARF Normal", "16"},
                                      {"Tributo - DARF Simples", "18"},
                                      {"Tributo - DARJ", "21"},
                                      {"Tributo - DPVAT", "27"},
                                      {"Tributo - GARE-SP DR", "23"},
                                      {"Tributo - GARE-SP ICMS", "22"},
                                      {"Tributo - GARE-SP ITCMD", "24"},
                                      {"Tributo - GPS (Guia da Previdência Social)", "17"},
                                      {"Tributo - IPTU - Prefeituras", "19"},
                                      {"Tributo - IPVA", "25"},
                                      {"Tributo - Licenciamento", "26"}});
    return itens;
}

// The function brasil reads the code from this table by position, so position 8 writes code 11.
// ItensFormaLancamento also falls back on it.
const Itens& itensBrasil()
{
    static const Itens itens = lista({{"Crédito em Conta Corrente", "01"},
                                      {"Crédito Administrativo", "02"},
                                      {"DOC/TED - Documento de Crédito", "03"},
                                      {"Cartão Salário", "04"},
                                      {"Crédito em Conta Poupança", "05"},
                                      {"OP à disposição", "10"},
                                      {"Liquidação de Títulos do próprio Banco", "30"},
                                      {"Pagamento de Títulos de outros Bancos", "31"},
                                      {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                                      {"Tributo - DARF Normal", "16"},
                                      {"Tributo - GPS (Guia da Previdência Social)", "17"},
                                      {"Tributo - DARF Simples", "18"},
                                      {"Tributo - DARJ", "21"},
                                      {"Tributo - GARE-SP ICMS", "22"},
                                      {"Tributo - GARE-SP DR", "23"},
                                      {"Tributo - GARE-SP ITCMD", "24"}});
    return itens;
}

const char* const kAgenciaConta[] = {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                     "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

void limpaInss(Passos& p) { p.limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}); }
void limpaContribuinte(Passos& p) { p.limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); }
// Branch, branch digit, account and account digit are all set to null, for forms that credit no
// account of the payee.
void limpaAgenciaConta(Passos& p)
{
    for (const char* c : kAgenciaConta)
        p.atribui(c, QVariant());
}
// Keeps the branch and its digit, unlike limpaAgenciaConta.
void limpaConta(Passos& p) { p.limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}); }
// Code 16, DARF Normal for the banks that use this helper, skips the clearing.
void limpaInssSalvo16(Passos& p)
{
    if (!p.em({"16"}))
        limpaInss(p);
}

// Leaves the payee bank and its account for a PIX payment.
void limpaBancoFavorecido(Passos& p)
{
    // The bank's number and its name go together, so that no name is left behind without its
    // number.
    p.limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
    limpaAgenciaConta(p);
}

// The purpose is a parameter because the banks differ: real and itau pass 20, bradescoCnab240
// passes 01. Call it before the steps for single codes, which may set the same fields again and
// must come later in the list.
void padroesNovo(Passos& p, const char* finalidade)
{
    p.naInsercao("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"))
        .naInsercao("TIPO_CONTRIBUINTE", 2)
        .naInsercao("Finalidade_Doc", QString::fromLatin1(finalidade));
}

// The HSBC payee bank, on `caixa`: 399 when empty, then the box's exit.
void banco399(Passos& p, const char* caixa)
{
    if (p.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
        p.atribui("CODIGO_BANCO_FORNECEDOR", 399);
    // Added whether or not the bank was empty: a bank already stored keeps its number, yet the
    // box's exit still runs.
    p.executaSaida(caixa);
}

void pagfor(Passos& p) { ArranjaFolhaPagfor(p, 5); }

void hsbc(Passos& p)
{
    ArranjaFolhaHsbc(p, true);
    // Clearing and hiding go together, so that no value remains behind a control the user can no
    // longer see.
    const auto semInss = [&] {
        limpaInss(p);
        p.visivel({"Label17", "DBEdit11", "DBText4", "SpeedButton9"}, false);
    };
    // Code 03, the DOC, is left out: this function does not put 399 on it.
    if (p.em({"01", "02", "05", "07", "34"}))
        banco399(p, "DBEdit6");
    // A current account is type 1 and a savings account type 2.
    if (p.em({"01"}))
        p.naInsercao("TIPO_CONTA", 1);
    else if (p.em({"05"}))
        p.atribui("TIPO_CONTA", 2);
    // Code 34, the federal taxes, is the one form with 399 on DBEdit6 that keeps these fields and
    // controls.
    if (p.em({"01", "02", "03", "05", "07"}))
        semInss();
    if (p.em({"34"}))
        p.atribui("FINALIDADE_DOC", 95);
    // Code 30 settles titles held at this bank, so an empty payee bank becomes 399. Code 31
    // settles those of other banks, so a stored 399 contradicts it and is cleared, while a stored
    // 341 stays. Both then take account type 1 and purpose 1.
    if (p.em({"30", "31"})) {
        if (p.em({"30"}))
            banco399(p, "DBEdit13");
        else if (MesmoBanco(p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")), 399))
            p.limpa({"CODIGO_BANCO_FORNECEDOR"});
        p.atribui("TIPO_CONTA", 1).atribui("FINALIDADE_DOC", 1);
    }
}

// The defaults come first, and the later tests refine them by code. Several tests can match one
// code: 10 gets bank 356, loses its account and loses its contributor.
void real(Passos& p, int item)
{
    limpaInss(p);
    padroesNovo(p, "20");
    if (p.em({"01", "10"}))
        p.atribui("codigo_banco_fornecedor", 356);
    if (p.em({"02", "10"}))
        limpaConta(p);
    if (p.em({"01", "02", "03", "10", "31", "41", "43"}))
        limpaContribuinte(p);
    // Both steps are added when pagamento_fgts is 0 or null, 22 first and 98 after it, so their
    // order matters. With pagamento_fgts 1 the purpose 22 is the last one.
    if (p.em({"11"})) {
        p.naInsercao("Finalidade_Doc", QStringLiteral("22"));
        if (p.valor(QStringLiteral("pagamento_fgts")).toInt() == 0)
            p.naInsercao("Finalidade_Doc", QStringLiteral("98"));
    }
    if (p.em({"16", "17", "18", "22", "23", "24", "25"}))
        p.naInsercao("Finalidade_Doc", QStringLiteral("22"));
    // DARF Simples needs a revenue code and an accumulated gross revenue; they start at 6106 and
    // 0.
    if (p.em({"18"}))
        p.naInsercao("codigo_receita_tributo", QStringLiteral("6106")).naInsercao("valor_receita_bruta_acumulada", 0);
    if (p.em({"26", "27"}))
        p.atribui("Finalidade_Doc", QStringLiteral("22"));
    if (p.em({"27"}))
        p.atribui("Numero_Parcela_Notificacao", QStringLiteral("5"));
    if (p.em({"30", "31"}))
        p.atribui("Finalidade_Doc", QStringLiteral("98"));
    // Tests the position in itensReal, not the code. The range covers the tax forms and also code
    // 20, at position 8. It must follow padroesNovo, which proposes F for the person type that is
    // cleared here.
    if (item >= 5 && item <= 14)
        p.limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
}

void unibanco(Passos& p)
{
    limpaInss(p);
    p.naInsercao("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F")).naInsercao("CODIGO_COMPENSACAO", QStringLiteral("5"));
    // The codes missing from this list, 05 to 07, are the taxes, which keep their contributor and
    // get its type below.
    if (p.em({"01", "02", "03", "04", "30", "31"}))
        limpaContribuinte(p);
    if (p.em({"01", "02"}))
        p.naInsercao("FINALIDADE_DOC", QStringLiteral("2"));
    if (p.em({"02"}))
        p.naInsercao("CODIGO_COMPENSACAO", QStringLiteral("5"));
    // Code 01 pays into other banks and is left out, so its payee bank is not replaced by 409.
    if (p.em({"02", "03", "04"}))
        p.atribui("CODIGO_BANCO_FORNECEDOR", 409);
    // Code 03 gets no purpose in this function, so one left by an earlier form is removed.
    if (p.em({"03"}))
        p.limpa({"FINALIDADE_DOC"});
    if (p.em({"04"}))
        p.naInsercao("FINALIDADE_DOC", QStringLiteral("7"));
    if (p.em({"31"}))
        p.atribui("FINALIDADE_DOC", QStringLiteral("9"));
    // These steps use atribui, so each tax form ends with contributor type 1 and purpose 6.
    if (p.em({"05", "06", "07"}))
        p.atribui("TIPO_CONTRIBUINTE", 1).atribui("FINALIDADE_DOC", QStringLiteral("6"));
    // DARF Simples is 05 in this bank's table; the tests on 18 in the other functions start it at
    // the same revenue code, 6106.
    if (p.em({"05"}))
        p.naInsercao("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
}

void citibank(Passos& p)
{
    limpaInss(p);
    p.limpa({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"}).naInsercao("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    // The administrative cheque alone keeps its branch office field.
    if (!p.em({"073"}))
        p.limpa({"codigo_filial"});
}

// The PIX forms of Itaú and Bradesco CNAB 240: the key's and the QR code's.
void pix(Passos& p, const char* folha)
{
    // Key and key type are tested one by one: a title that has its own key but no type takes just
    // the type from the supplier. A key already typed is not replaced.
    if (p.em({"45"})) {
        // The supplier's PIX key for an empty one.
        for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"})
            if (p.vazio(QString::fromLatin1(c)))
                p.atribui(c, p.fornecedor(QString::fromLatin1(c)));
    }
    p.ativa(folha);
    limpaBancoFavorecido(p);
    // A title holds either a key or a QR code. Changing from 47 to 45 drops the QR code, and
    // changing back drops the key and its type. The else stands for 47, because both callers let
    // through 45 and 47 alone.
    if (p.em({"45"}))
        p.limpa({"PIX_QRCODE"});
    else
        p.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
}

void itau(Passos& p)
{
    padroesNovo(p, "20");
    // A cheque and a payment order credit no account, so branch and account are emptied.
    if (p.em({"02", "10"}))
        limpaAgenciaConta(p);
    // The purpose set after pix comes later in the list than the default of padroesNovo, so it
    // applies to an existing title as well.
    if (p.em({"45", "47"})) {
        pix(p, "tbPIX");
        // cxDBRG_itau_pix on its third item, "Fornecedores".
        p.atribui("FINALIDADE_DOC", QStringLiteral("20"));
    }
    limpaInssSalvo16(p);
}

void bradescoCnab240(Passos& p)
{
    padroesNovo(p, "01");
    if (p.em({"45", "47"}))
        pix(p, "TabPix");
    // Here the cheque alone loses branch and account; code 10 is not tested, unlike in itau.
    if (p.em({"02"}))
        limpaAgenciaConta(p);
    limpaInssSalvo16(p);
}

void santander(Passos& p, int item, const ItemFormaLancamento* escolhido)
{
    const ContextoModalidade& c = p.contexto();
    limpaInss(p);
    // Item 0, code 01, is left out because it settles its payee bank further down. The look-up is
    // a callback that may be unset, so it is tested before it is called.
    if (c.edicao && item != 0 && MesmoBanco(p.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")), 33)
        && c.bancoFavorecidoTitulo) {
        const QVariant banco = c.bancoFavorecidoTitulo();
        // The test is isValid, not isNull: an invalid answer leaves the payee bank as it is, while
        // a valid one that holds null is still written.
        if (banco.isValid()) {
            p.atribui("codigo_banco_fornecedor", banco);
            // The name is written even when it can't be found. A number that can't be read or a
            // missing nomeBanco gives an empty text, so the former bank's name does not stay
            // beside the new number.
            const auto numero = CodigoBanco(banco);
            p.atribui("BANCO_CREDITO", numero && c.nomeBanco ? c.nomeBanco(*numero) : QString());
        }
    }
    p.naInsercao("Finalidade_Doc", QStringLiteral("20"));
    if (p.em({"01"})) {
        p.atribui("CODIGO_COMPENSACAO", QStringLiteral("000"));
        // Compared as the number it is: a stored 33 is Santander's "033".
        if (!MesmoBanco(p.valor(QStringLiteral("CODIGO_BANCO_FORNECEDOR")), 33)) {
            // The message precedes the assignment in the list, so the user is told before the bank
            // changes to 33.
            p.mensagem(QStringLiteral(".:: Somente Transferência Bancária ::."),
                       QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco "
                                      "Santander para efetuar o pagamento!!"));
            p.atribui("codigo_banco_fornecedor", 33);
        }
    } else if (p.em({"03"})) {
        // Transfers to other banks take compensation code 700, against 000 for the credit within
        // the bank.
        p.atribui("CODIGO_COMPENSACAO", QStringLiteral("700"));
    } else if (p.em({"10"})) {
        limpaAgenciaConta(p);
    }
    limpaInssSalvo16(p);
    // No choice counts as no transfer. With an observation on the title, code 31 or an item out of
    // range adds the notice and code 03 does not; an observation of spaces alone counts as none.
    const bool transferencia = escolhido != nullptr && escolhido->transferencia;
    if (!transferencia && !p.tituloEditado(QStringLiteral("OBSERVACAO_PAGFOR")).toString().trimmed().isEmpty())
        p.aviso(AvisoObservacaoPagfor());
}

void brasil(Passos& p, int item)
{
    // For a modality of another bank the list stays empty: no field is touched, not even the
    // defaults.
    if (!MesmoBanco(p.valor(QStringLiteral("CODIGO_BANCO_MODALIDADE")), 1))
        return;
    limpaInss(p);
    p.naInsercao("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F")).naInsercao("Finalidade_Doc", QStringLiteral("20"));
    const Itens& itens = itensBrasil();
    // Without a valid item the defaults above are kept, but no code is written and none of the
    // tests below run.
    if (item < 0 || item >= int(itens.size()))
        return;
    // Written here because PassosFormaLancamento hands this combo over before its own assignment.
    // It must come before the code tests that follow.
    p.atribui("Modalidade_Pagamento", itens[size_t(item)].codigo);
    if (p.em({"01"}))
        p.atribui("codigo_banco_fornecedor", 1);
    if (p.em({"02"}))
        limpaConta(p);
    if (p.em({"01", "02", "03", "04"}))
        limpaContribuinte(p);
    // Added after the default of 20, so the salary card ends with 30.
    if (p.em({"04"}))
        p.atribui("Finalidade_Doc", QStringLiteral("30"));
    if (p.em({"05"}))
        p.naInsercao("Finalidade_Doc", QStringLiteral("20"));
    // A payment order waits for the payee at the counter, so the bank, its name, the branch and
    // the account are all removed.
    if (p.em({"10"})) {
        p.limpa({"codigo_banco_fornecedor", "banco_credito"});
        limpaAgenciaConta(p);
    }
    // Titles, bills and taxes replace the earlier default of 20 by 98 through the same naInsercao.
    if (p.em({"30", "31", "11", "16", "17", "18", "21", "22", "23", "24"}))
        p.naInsercao("Finalidade_Doc", QStringLiteral("98"));
    if (p.em({"18"}))
        p.naInsercao("codigo_receita_tributo", QStringLiteral("6106")).naInsercao("valor_receita_bruta_acumulada", 0);
}

}  // namespace

const std::vector<ItemFormaLancamento>& ItensFormaLancamento(ComboFormaLancamento combo)
{
    // There is no default label, so a compiler can warn when a new combo is left out. The return
    // after the switch serves a value outside the enum.
    switch (combo) {
    case ComboFormaLancamento::BradescoPagfor: return itensPagfor();
    case ComboFormaLancamento::Hsbc: return itensHsbc();
    case ComboFormaLancamento::Real: return itensReal();
    case ComboFormaLancamento::Unibanco: return itensUnibanco();
    case ComboFormaLancamento::Citibank: return itensCitibank();
    case ComboFormaLancamento::Itau: return itensItau();
    case ComboFormaLancamento::Santander: return itensSantander();
    case ComboFormaLancamento::BradescoCnab240: return itensBradescoCnab240();
    case ComboFormaLancamento::Brasil: return itensBrasil();
    }
    return itensBrasil();
}

// Finds the position of a stored description in two passes, the exact text first. "TED - Mesma
// Titularidade" without its final space fails the first pass in itensBradescoCnab240 and is found
// by the second at position 19, code 43.
std::optional<int> ItemDaDescricao(ComboFormaLancamento combo, const QString& descricao)
{
    const Itens& itens = ItensFormaLancamento(combo);
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i].texto == descricao)
            return int(i);
    const auto semFinal = [](const QString& t) {
        QString r = t;
        // Removes spaces at the end alone; leading spaces and other differences still prevent a
        // match.
        while (r.endsWith(u' '))
            r.chop(1);
        return r;
    };
    const QString procurada = semFinal(descricao);
    // A blank description must not match the blank entry of itensHsbc here; a single space has
    // already matched it in the exact pass.
    if (procurada.isEmpty())
        return std::nullopt;
    for (size_t i = 0; i < itens.size(); ++i)
        if (semFinal(itens[i].texto) == procurada)
            return int(i);
    return std::nullopt;
}

QString NomeComboFormaLancamento(ComboFormaLancamento combo)
{
    // A value outside the enum gives an empty name, where ItensFormaLancamento gives a table.
    switch (combo) {
    case ComboFormaLancamento::BradescoPagfor: return QStringLiteral("DBComboBox1");
    case ComboFormaLancamento::Hsbc: return QStringLiteral("DBComboBox2");
    case ComboFormaLancamento::Real: return QStringLiteral("dbFormaLancamentoReal");
    case ComboFormaLancamento::Unibanco: return QStringLiteral("dbFormaLancamentoUnb");
    case ComboFormaLancamento::Citibank: return QStringLiteral("dbFormaLancamentoCtb");
    case ComboFormaLancamento::Itau: return QStringLiteral("dbFormaLancamentoItau");
    case ComboFormaLancamento::Santander: return QStringLiteral("dbFormaLancamentoSantander");
    case ComboFormaLancamento::BradescoCnab240: return QStringLiteral("DBCBFormaLancamentoBradesco");
    case ComboFormaLancamento::Brasil: return QStringLiteral("dbFormaLancamento");
    }
    return {};
}

// Returns the field steps without the one that sets up the screen, which PassosFormaLancamento
// adds for its own callers.
std::vector<Passo> AplicaFormaLancamentoBrasil(int item, const ContextoModalidade& contexto)
{
    Passos p(contexto);
    brasil(p, item);
    return p.lista();
}

// Writes the chosen code, lets the bank's function add its steps, and ends with the screen set-up
// for the combos that need it. Steps are to be carried out in list order.
std::vector<Passo> PassosFormaLancamento(ComboFormaLancamento combo, int item, const ContextoModalidade& contexto)
{
    if (combo == ComboFormaLancamento::Brasil) {
        std::vector<Passo> passos = AplicaFormaLancamentoBrasil(item, contexto);
        // Built by hand because the Passos that made the list is already gone. It is added even
        // when brasil returned early, so the screen is set up in that case too. The braces follow
        // the order of Passo's fields.
        passos.push_back(Passo{Passo::Tipo::ConfiguraTela, {}, {}, -1, {}, {}});
        return passos;
    }
    Passos p(contexto);
    const Itens& itens = ItensFormaLancamento(combo);
    // Null when the item is out of range, for example -1 for no choice. The pointer refers to the
    // static table and so stays valid.
    const ItemFormaLancamento* escolhido =
        item >= 0 && item < int(itens.size()) ? &itens[size_t(item)] : nullptr;
    // The blank HSBC item does nothing.
    if (escolhido != nullptr && !escolhido->codigo.isEmpty())
        p.atribui("MODALIDADE_PAGAMENTO", escolhido->codigo);
    else if (combo == ComboFormaLancamento::Hsbc || combo == ComboFormaLancamento::BradescoPagfor)
        return p.lista();
    // The first two return at once, without the closing configuraTela; the others break to reach
    // it. For these, a missing choice writes no code, but the bank's steps are still added. The
    // last case has been handled above and keeps the switch complete.
    switch (combo) {
    case ComboFormaLancamento::BradescoPagfor: pagfor(p); return p.lista();
    case ComboFormaLancamento::Hsbc: hsbc(p); return p.lista();
    case ComboFormaLancamento::Real: real(p, item); break;
    case ComboFormaLancamento::Unibanco: unibanco(p); break;
    case ComboFormaLancamento::Citibank: citibank(p); break;
    case ComboFormaLancamento::Itau: itau(p); break;
    case ComboFormaLancamento::Santander: santander(p, item, escolhido); break;
    case ComboFormaLancamento::BradescoCnab240: bradescoCnab240(p); break;
    case ComboFormaLancamento::Brasil: break;
    }
    p.configuraTela();
    return p.lista();
}

QString AvisoObservacaoPagfor()
{
    return QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                          "permite o envio.\r\nPor Favor verificar.");
}

std::vector<Passo> SaidaNomeFavorecido(const ContextoModalidade& contexto)
{
    Passos p(contexto);
    // An empty name adds no step, so the person type stays as it was.
    if (!p.vazio(QStringLiteral("Razao_Social_Favorecido")))
        p.atribui("Tipo_Pessoa_Favorecido", QStringLiteral("F"));
    return p.lista();
}

std::vector<Passo> SaidaHoraConsultaSaldoDoc(const ContextoModalidade& contexto)
{
    Passos p(contexto);
    const QString kind = p.texto(QStringLiteral("CAMPO_LIVRE"));
    // Anything other than C or D, an empty field included, becomes C. The focus moves on in both
    // cases.
    if (kind != u"C" && kind != u"D")
        p.atribui("CAMPO_LIVRE", QStringLiteral("C"));
    p.foco("AdrockRadioGroup2");
    return p.lista();
}

std::vector<Passo> SaidaTipoContaHsbc(const ContextoModalidade& contexto)
{
    Passos p(contexto);
    // The test is for null, so a purpose of 0 that is already stored is kept.
    if (p.valor(QStringLiteral("finalidade_doc")).isNull())
        p.atribui("finalidade_doc", 20);
    return p.lista();
}

std::vector<Passo> SaidaTipoContaDda(const ContextoModalidade& contexto, bool grupoDocumentoVisivel)
{
    Passos p(contexto);
    // With the group hidden the list is empty, so the focus is not sent to a control the user
    // can't see. With it visible the focus moves even when a document type is already there.
    if (grupoDocumentoVisivel) {
        if (p.vazio(QStringLiteral("tipo_documento")))
            p.atribui("tipo_documento", QStringLiteral("01"));
        p.foco("cxDBRadioGroup18");
    }
    return p.lista();
}

std::vector<Passo> MudancaPagamentoFgts(const ContextoModalidade& contexto)
{
    Passos p(contexto);
    // Outside edit mode a change adds nothing, so browsing from title to title writes no field.
    if (!contexto.edicao)
        return p.lista();
    // In a new title, 1 adds contributor type 2 and then the screen set-up. In an existing title
    // the same change adds the set-up alone, and the stored type is kept.
    if (contexto.insercao && p.valor(QStringLiteral("pagamento_fgts")).toInt() == 1)
        p.atribui("TIPO_CONTRIBUINTE", 2);
    p.configuraTela();
    return p.lista();
}

}  // namespace zelva
