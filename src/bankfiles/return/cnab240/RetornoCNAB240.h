#pragma once

#include <span>

#include "bankfiles/return/ReturnFrame.h"

// One reader of the FEBRABAN CNAB 240 payment return for every bank that
// sends it: what differs from bank to bank (positions, the segments looked
// up, the item number, the status and confirmation rules) is a profile.
namespace zelva::retorno::cnab240 {

// How the record's item number ("seu número") becomes the look-up key.
enum class ChaveItem {
    ExtraiNumero,    // the digits among anything else; NUMERO_PAGAMENTO the number
    SomenteNumeros,  // the same; NUMERO_PAGAMENTO the digits as they stand
    Numero,          // the field must be a number; NUMERO_PAGAMENTO the field
};

// Which J records are the J-52 complement, never looked up.
enum class J52 {
    Nunca,                // every J is a payment
    Segmento,             // 18-19 "52"
    MovimentoEmBranco,    // 18-19 "52" and the movement type (15) blank
};

enum class RegraStatus {
    Bradesco,   // IR1 "00" paid, "BD" scheduled (AGENDAMENTO 1), else rejected
    Real,       // IR1 "00" or "BD" OK, else rejected
    Itau,       // any of IR1-IR5 "00" or "BD" OK, else rejected (noted)
    Santander,  // any of IR1-IR5 "00" OK, else rejected
};

enum class RegraConfirmacao {
    Pagamentos,  // payments, button enabled
    Itau,        // per record from its codes; button by "00" or a rejection
    Santander,   // scheduling until a record carries "00"; button by "00"
};

// The payee's account of a segment: always the record's, never, or only for
// the bank whose own accounts the segment carries (segment O).
enum class Conta { Sempre, Nunca, SoDoBanco };

// CAMPO_TOTAL: bank "/" agency "-" digit "/" account "-" digit, or bank "/"
// name. With Conta::SoDoBanco the account form is taken for that bank alone.
enum class Total { Conta, BancoFornecedor };

// Where a segment names the payee's bank: a field of its own, the file's
// bank, or the bank digits of the bar code (its first three).
enum class Banco { Campo, DoArquivo, DoCodigoBarras };

// A segment as a reader takes it: the record's table and the names of the
// fields it reads; a field the segment does not carry is empty.
struct Segmento {
    char letra;
    const RecordKind& (*tabela)();
    std::string_view item;
    std::string_view fornecedor;
    Banco banco;
    std::string_view campoBanco;  // Banco::Campo
    Conta conta;
    int bancoDaConta;  // SoDoBanco: the payee bank whose account is shown
    Total total;
    std::string_view agencia, digitoAgencia, contaCorrente, digitoConta;
    // The bank's own agreements carry the agency and account in the bar
    // code (segment O): its positions 21-24 and 25-31.
    bool contaNoCodigoBarras;
    std::string_view valorDocumento, valorPagamento;
    std::string_view vencimento;
    std::string_view pagamento;
    // When the payment date field is zeros, the date taken instead (empty: none).
    std::string_view pagamentoSeZerado;
    // The table the dates are read by, when not the segment's own (nullptr).
    const RecordKind& (*tabelaDatas)() = nullptr;
};

// What every CNAB 240 record has where the readers look first: its bank,
// its lote, its record type, a detail's segment and the bank's codes.
[[nodiscard]] const RecordKind& registro();

struct Perfil {
    const char* leitor;  // the reader's name, for messages
    // The bank code the file header must carry; nullptr takes any bank.
    const char* banco;
    const char* tag;  // the look-ups' statement tag; "" for none
    ChaveItem chave;
    J52 j52;
    // A blank payment date counts as zeros (no status); otherwise a blank
    // date on an "OK" record is refused.
    bool pagamentoBrancoZerado;
    RegraStatus status;
    RegraConfirmacao confirmacao;
    std::span<const Segmento> segmentos;
};

[[nodiscard]] const Perfil& perfilBradesco();
[[nodiscard]] const Perfil& perfilGenerico();  // any bank
[[nodiscard]] const Perfil& perfilBrasil();
[[nodiscard]] const Perfil& perfilItau();
[[nodiscard]] const Perfil& perfilReal();
[[nodiscard]] const Perfil& perfilSantander();

// A CNAB 240 return is whole when it ends with its file trailer ("9"),
// each lote ("1") is closed by its trailer ("5") before the next begins,
// and the trailers' counts are what was read: the records of each lote,
// header and trailer included, and the file's lotes and records. Refuses
// the file otherwise (Leitura::recusaIncompleto), naming what is missing.
void confereTrailers(Leitura& leitura);

// The body of a reading (for executaLeitura) with the bank's profile.
void leRetorno(Leitura& leitura, const Perfil& perfil);

}  // namespace zelva::retorno::cnab240
