#pragma once

#include <optional>

#include <QString>

#include "integrations/freightcard/ComunicacaoPamCard.h"
#include "platform/core/DateTime.h"

// What the carrier form decides without a widget or a database.
namespace zelva::transportadora {

// The plate's mask, in the system's notation: a Brazilian entity (country
// 55) takes the Mercosul plate, "LLL 0A00", any other the old "LLL 000".
[[nodiscard]] QString MascaraPlaca(int codigoPais);

// A CT-e or MDF-e series (or an RNTRC) read as the checks read it: null or
// 0 is none.
[[nodiscard]] bool Informado(const std::optional<double>& valor);

// The issuer type 2 (no transport service) has no carrier type: it is reset
// to 'NS' and locked.
[[nodiscard]] bool TipoTransportadorTravado(const QString& tipoEmitente);

// A purchase-freight split: the two shares together at most 100 %.
[[nodiscard]] bool RateioAceito(double percentual1, double percentual2);

// The subcontract types, in the order of their radio group.
inline constexpr const char* kTiposSubcontratacao[] = {"CC", "CF", "CI", "CA"};
inline constexpr int kIndiceCiotAutomatico = 3;

// The decision on a subcontract type chosen by its item (-1: none) for an
// entity of a person type, when the configuration wants the type to suit
// the person: accepted, or the item put in its place with the message.
struct DecisaoSubcontratacao {
    bool aceita = true;
    int itemNoLugar = -1;
    QString mensagem{};
    // The configured payable account this type proposes: "CF" or "CI".
    QString contaPadrao{};
};
[[nodiscard]] DecisaoSubcontratacao DecideSubcontratacao(bool subcontratado, bool validaCadastro,
                                                         const QString& tipoEntidade, int item,
                                                         const QString& tipoGuardado);

// The registration source of "Incluir Cartão": the entity, its employee
// row and the stored carrier row, as read.
struct DadosInclusaoCartao {
    QString tipoEntidade{};
    QString rg{};
    QString ufEmissaoRg{};
    TDateTime dataEmissaoRg = 0;
    QString sexo{};
    QString nome{};
    TDateTime dataNascimento = 0;
    QString endereco{};
    QString numero{};
    QString complemento{};
    QString bairro{};
    QString cidade{};
    QString uf{};
    QString pais{};
    QString cep{};
    TDateTime resideDesde = 0;
    QString portadorNome{};
    QString tipoPropriedade{};
    QString operadoraCelular{};
    QString cpfCnpj{};
    QString cpf{};
    QString rntrc{};
    QString numeroCartao{};
    QString fone{};
    QString celular{};
};

// The pairs of the registration: 28 for a natural person ('F'), its own name
// as the holder's; 31 for any other, the holder's name and the company's
// name, CNPJ and RNTRC.
[[nodiscard]] cartaofrete::ARFields ParesInclusaoCartao(const QString& cnpjEmpresa, const DadosInclusaoCartao& d);

// A phone kept as "(DD) NNNN-NNNN": the area code as the service takes it,
// "0" and the two digits; and the number's digits after the area code, at
// most 13.
[[nodiscard]] QString DddFone(const QString& fone);
[[nodiscard]] QString NumeroFone(const QString& fone);

// The log's key: the digits of the company's CNPJ, however it is written.
[[nodiscard]] QString ChaveCnpj(const QString& cnpj);

// What a call's answer says to the form: its message (the second pair),
// its status (the seventh, for the card's look-up), and whether it carried
// what the form reads. An answer too short is shown whole and logged as an
// error.
struct LeituraResposta {
    bool completa = false;
    QString mensagem{};
    QString situacao{};
    int resolve = 1;
};
[[nodiscard]] LeituraResposta LeConsultaCartao(const cartaofrete::TReturnPamCard& resposta);
[[nodiscard]] LeituraResposta LeInclusaoCartao(const cartaofrete::TReturnPamCard& resposta);

// A CND proposed today lasts 30 days.
inline constexpr int kDiasValidadeCnd = 30;

}  // namespace zelva::transportadora
