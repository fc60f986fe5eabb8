#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "frame/search/PesquisaSql.h"
#include "platform/ui/EditMask.h"

// The registry's rules that need neither widgets nor the database: the
// roles and their codes, the phone kinds and number rules, the document,
// address and postal-code checks, and the edit masks.
namespace zelva {

// The roles an entity may play, by the code of ZELVA_VEN.TIPO_ENTIDADE
// (there is no 8).
enum class TPapel { Cliente, Representante, Fornecedor, Transportadora, Pecuarista, Assessor, Funcionario, Cooperado,
                    Terceiro };

struct TPapelInfo {
    TPapel papel;
    int codigo;                // CODIGO_TIPO_ENTIDADE
    const char* coluna;        // its column of the role-type query
    const char* nome;          // "rbCliente" without the "rb"
    const char* legenda;       // the radio button's caption
    const char* perguntaExclusao;
};

// In the order of the role panel's table: Cliente 1, Representante 2,
// Fornecedor 3, Transportadora 4, Pecuarista 5, Assessor 6, Funcionario 7,
// Cooperado 9, Terceiro 10.
[[nodiscard]] const std::vector<TPapelInfo>& Papeis();
[[nodiscard]] const TPapelInfo& InfoPapel(TPapel papel);
// The person type a role record takes from its entity's legal form
// (TIPO_ENTIDADE): 'J' for a company, 'F' for a natural person and for a
// foreigner alike.
[[nodiscard]] QString TipoPessoaDoPapel(const QString& tipoEntidade);

// The phone kinds of the list: "PR" Principal, "CO" Comercial, "RS"
// Residencial, "CE" Celular, "OU" Outros, "RC" Recado, "FX" Fax.
[[nodiscard]] QStringList DescricoesTipoTelefone();
// The code of a description; nothing for one outside the table.
[[nodiscard]] std::optional<QString> CodigoTipoTelefone(const QString& descricao);
[[nodiscard]] QString DescricaoTipoTelefone(const QString& codigo);

// The kind of a phone number: "T" phone, "F" fax, "C" cellular.
enum class TTipoNumero { Telefone, Fax, Celular };
[[nodiscard]] TTipoNumero TipoNumero(const QString& kind);
// "Telefone", "FAX" or "Celular", as the messages name it.
[[nodiscard]] QString NomeCampoTelefone(TTipoNumero tipo);

// How many characters of the number equal its first one (the first
// included).
[[nodiscard]] int VerificaDigitosRepetidos(const QString& numero);

// The refusal of a phone number, or nothing when it passes. Mode 0 is a
// single field of the entity row, mode 1 the phone list; the repeated-digit
// rule applies to the list only in telemarketing mode.
[[nodiscard]] std::optional<QString> RecusaTelefone(int modo, const QString& numero, TTipoNumero tipo,
                                                    bool telemarketing);

// Eleven equal digits (the document's digits, whatever punctuation the mask
// adds): a CPF that passes its check digits yet is no one's.
[[nodiscard]] bool CpfDeDigitosIguais(const QString& documento);

// An address must keep more than three characters once its dots and blanks
// are removed.
[[nodiscard]] bool EnderecoSuficiente(const QString& endereco);

// A CEP as the look-up service takes it: nine characters with the hyphen
// in the sixth place ("01310-100").
[[nodiscard]] bool CepBemFormado(const QString& cep);
// "01310100" as "01310-100"; a text of another length as it is.
[[nodiscard]] QString CepComHifen(const QString& oitoDigitos);

// The entity list's search: the fields and operators it offers, and the
// condition line for the field and operator at those indices with the value
// to bind in it. The value is taken upper-cased, lower-cased or as typed;
// an index outside the lists raises.
[[nodiscard]] const QStringList& CamposPesquisaEntidade();
// What the field combo shows for each of those fields, in their order: the
// list's column captions where it has the column.
[[nodiscard]] const QStringList& CaptionsPesquisaEntidade();
[[nodiscard]] const QStringList& OperadoresPesquisaEntidade();
struct TCondicaoEntidade {
    QString Linha;
    QString Valor;
};
[[nodiscard]] TCondicaoEntidade CondicaoEntidade(int campo, int operador, const QString& valor, TCaixaPesquisa caixa);

}  // namespace zelva
