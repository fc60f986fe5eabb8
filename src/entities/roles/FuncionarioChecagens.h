#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

#include "platform/ui/Dialogs.h"

class QLineEdit;
class QWidget;

namespace zelva {

class TField;
class TQuery;

// The checks and steps before a row of ZELVA_RH.FUNCIONARIO is written,
// shared by the employee and outsourced-worker forms over their record
// (a query on that row, in edit or insert). Each refusal shows its
// message, focuses the field where it can and stops the save silently.
namespace checagem_funcionario {

// A value read from a table or a rule into the record's field; a null
// or missing one clears it.
void PoeValor(TField& campo, const QVariant& valor);

[[noreturn]] void Recusa(const QString& mensagem, TMsgDlgType tipo, QWidget* campo = nullptr);

// A new row for a company where the person already has one that blocks
// it: the employee any of its own kind, the worker an employee's that is
// not dismissed.
void MesmaEmpresa(TQuery& r, bool terceiro, QWidget* foco);
// The reference number belongs to one person.
void ReferenciaNumerica(TQuery& r, QWidget* foco);
// A driver, where the sales parameters ask it: address, licence and, for
// the employee, the PIS number.
void DadosMotorista(TQuery& r, const QString& funcaoMotorista, bool exigePis);
// The keys of the codes shown (SEFIP occurrence, FPAS, civil status,
// nationalities, race, employment bond, schooling), null for an empty code.
void ResolveChaves(TQuery& r);
// A right that grants others, when off, clears them.
void LimpaDependentes(TQuery& r);
void Deficiencia(TQuery& r, QWidget* foco);
void CancelarOrdemCompraGado(TQuery& r);
void Seguradora(TQuery& r, QWidget* foco);
// An invalid PIS would reach the payroll's files.
void Pis(TQuery& r, QWidget* foco);
[[nodiscard]] bool PisValido(const QString& pis);
// Leaving the PIS edit: an invalid number is told and the focus goes back,
// the value kept; only the save refuses it.
void AvisaPis(QLineEdit* edit);

// The registration number of a new row by the configured rule: 'E' the
// row's code, 'R' the highest + 1 (of the company when one is given), any
// other the sequence's next.
[[nodiscard]] QVariant ProximoCodigoRe(const QString& regra, const QVariant& codigoFuncionario,
                                       std::optional<double> empresa);
// A further row of a person: the entities' sequence, passing over a number
// a row already holds.
[[nodiscard]] double ProximoCodigoFuncionario();
// The values a new row starts with, from the entity open in the detail:
// the person, active, of the kind given, the payroll's and the rights'
// defaults, the user's company, and the entity's address and birth date
// (and its identity-card number when copiaRg).
void PadroesNovoRegistro(TQuery& r, TQuery& entidade, const QString& tipo, bool copiaRg);
// The FPAS of the company's payroll parameters: code and description,
// none when it has no parameters.
[[nodiscard]] std::vector<QVariant> FpasDaEmpresa(double empresa);
// Whether the person has a row of ZELVA_RH.FUNCIONARIO of any kind.
[[nodiscard]] bool TemRegistro(double idEntidade);

}  // namespace checagem_funcionario

}  // namespace zelva
