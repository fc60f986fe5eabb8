#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "frame/layout/RecordKind.h"

// The parts that the CNAB 240 record tables of every bank share, for the
// tables to be put together from them.
namespace zelva::cnab240::leiaute::campos {

using Fields = std::vector<layout::Field>;

[[nodiscard]] Fields joined(std::initializer_list<Fields> parts);
// Positions 1-14 of every detail record: bank, lote, "3", the record's
// number in the lote and the segment's letter.
[[nodiscard]] Fields inicioDetalhe(const char* segmento);
// The same and the movement at 15-17: its kind and the instruction code.
[[nodiscard]] Fields inicioMovimento(const char* segmento);
// The bank's return codes at 231-240, blank in the remittance.
extern const Fields kOcorrencias;
// Segment J-52 of the boletos: its mark, payer and beneficiary (18-131),
// and the drawer (132-240).
extern const Fields kPagadorBeneficiarioJ52;
extern const Fields kSacadorJ52;
// Positions 1-17 of the file header: bank, "0000" and "0".
extern const Fields kInicioHeaderArquivo;
// Positions 1-17 of the lote header: bank, lote, "1", "C", the service
// type, the modality and the lote's layout version (the bank's fixed one, or
// none when the writer sets it).
[[nodiscard]] Fields inicioHeaderLote(std::string_view versao = {});
// Positions 1-23 of the lote trailer: bank, lote, "5" and the lote's count
// of records.
extern const Fields kInicioTrailerLote;
// Positions 1-29 of the file trailer: bank, "9999", "9" and the counts of
// lotes and records; kTrailerArquivo is the whole record of the banks that
// write nothing after them.
extern const Fields kInicioTrailerArquivo;
extern const Fields kTrailerArquivo;
// Positions 133-240 of the file header: the time of writing, the file's
// number, the layout's version and density (the bank's fixed ones, or none
// when the writer sets them) and the reserved areas.
[[nodiscard]] Fields fimHeaderArquivo(std::string_view versao = {}, std::string_view densidade = {});
// Positions 193-222 of the lote header: the company's city, postal code and
// state.
extern const Fields kCidadeEmpresa;
// Segment B: the payee's document and address (15-117), and the due date and
// amounts of the title (128-210).
extern const Fields kEnderecoFavorecido;
extern const Fields kValoresDocumento;
// The taxes' own fields of segment N after their identifier: GPS (135-230),
// GARE (135-230), DARF Simples after its period (143-230), and the vehicle
// taxes' vehicle and payment option (135-162).
extern const Fields kTributoGps;
extern const Fields kTributoGare;
extern const Fields kTributoDarfSimples;
extern const Fields kTributoVeiculo;
// A bank's variant of a table whose named fields take another kind: its
// Pic 9 fields left blank where it has nothing for them (Kind::Alfa), or
// its Pic X fields that it zero-fills (Kind::Num).
[[nodiscard]] Fields comoTipo(const layout::RecordKind& base, layout::Kind kind,
                              std::initializer_list<std::string_view> nomes);
// One field of a table replaced by the fields a bank divides it into; an
// unknown name is our mistake (std::logic_error).
[[nodiscard]] Fields dividido(Fields fields, std::string_view nome, const Fields& partes);
// Segment N up to its taxes' own fields (1-132), and the tax's identifier
// at 133-134 that all taxes but the DARJ carry.
[[nodiscard]] Fields inicioN();
extern const Fields kIdentificacaoTributo;
// A bank's variant of a table whose named Pic 9 fields it leaves blank
// where it has nothing for them: as text, blanks are their filling, and
// what the writer puts there it zero-fills itself.
[[nodiscard]] Fields comoTexto(const layout::RecordKind& base, std::initializer_list<std::string_view> nomes);

}  // namespace zelva::cnab240::leiaute::campos
