/*
 * Holds the data steps shared by forms that show an employee: opening the record, keeping its
 * company and dependant lists on the same employee, and deleting from those lists. abreFuncionario
 * has to come first, because the lists are read by the code that CodigoFuncionario takes from the
 * open record. After a deletion the list concerned is read again through its own AtualizaGrid
 * method. Partes exposes the components and handlers by member so that a form declaration can be
 * bound to them.
 */
#include "entities/roles/ComponentesFuncionario.h"

#include <QPushButton>

#include "entities/roles/FuncionarioChecagens.h"
#include "entities/roles/FuncionarioFoto.h"
#include "entities/roles/FuncionarioListas.h"
#include "frame/DatabaseRoutines.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva {

// Returns a reference into qryFuncionario, so reads and writes through it act on the query's
// current record.
TField& ComponentesFuncionario::campo(const char* nome)
{
    return qryFuncionario.FieldByName(QString::fromLatin1(nome));
}

// Gives 0 when the query is closed or found no employee. The lists are then opened with code 0
// instead of reading a field of a record that is not there.
double ComponentesFuncionario::CodigoFuncionario()
{
    return qryFuncionario.Active() && !qryFuncionario.IsEmpty() ? campo("CODIGO_FUNCIONARIO").AsFloat() : 0;
}

void ComponentesFuncionario::abreFuncionario(double codigoEmpresa, double codigoRe, double idEntidade)
{
    // The query is closed before its binds change, so the Open below runs again with the new
    // values and does not keep the previous employee's rows.
    qryFuncionario.Close();
    qryFuncionario.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    qryFuncionario.ParamByName(QStringLiteral("CODIGO_RE")).SetAsFloat(codigoRe);
    qryFuncionario.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    // Must come before the lists are opened: CodigoFuncionario reads the record this brings in,
    // and would give 0 on the closed query.
    qryFuncionario.Open();
    // The lists of the record it stands on; a new record has none yet, so
    // they are not read again at each change of the record.
    for (TQuery* lista : {&qryFuncEmpresa, &qryFuncDependente})
        ReabreQuery(*lista, {{QStringLiteral("CODIGO_FUNCIONARIO"), CodigoFuncionario()}});
}

// Reads the companies again for the employee the record stands on now, not the one it had when the
// list was first opened. chave is a value of the named key column, which tells ReabreLista the row
// meant.
void ComponentesFuncionario::AtualizaGridEmpresa(int chave)
{
    ReabreLista(qryFuncEmpresa, CodigoFuncionario(), "SEQUENCIAL_FUNCIONARIO_EMPRESA", chave);
}

// Works as the company list does, but its rows are identified by ID_DEPENDENTE, so a key from one
// list must not be passed to the other.
void ComponentesFuncionario::AtualizaGridDependente(int chave)
{
    ReabreLista(qryFuncDependente, CodigoFuncionario(), "ID_DEPENDENTE", chave);
}

// Both pictures are taken from the employee's record, so the query has to be open on the wanted
// employee before this is called.
void ComponentesFuncionario::CarregaFoto() { MostraFotoDoRegistro(qryFuncionario, imgFoto, imgAssinatura); }

// The sender is not needed, as the check is always on dbePis; the parameter is there to fit the
// signature of an exit handler.
void ComponentesFuncionario::dbePisExit(QObject*) { checagem_funcionario::AvisaPis(dbePis); }

// A disabled button gives no click of its own, so the test matters when the method is called
// directly. ExcluiDaLista hands a key to the callback, which passes it on for the list to be read
// again.
void ComponentesFuncionario::btnExcluiEmpresaClick()
{
    // The company chosen in the list goes, not the first of them.
    if (btnExcluiEmpresa->isEnabled())
        ExcluiDaLista(qryFuncEmpresa, [this](int chave) { AtualizaGridEmpresa(chave); });
}

void ComponentesFuncionario::btnExcluiDependenteClick()
{
    // The same enabled test guards a direct call, so the dependant list cannot be changed this way
    // while its button is disabled.
    if (btnExcluiDependente->isEnabled())
        ExcluiDaLista(qryFuncDependente, [this](int chave) { AtualizaGridDependente(chave); });
}

// The parts stay members of componentes and are only referred to from the result, so componentes
// must live as long as the form that uses them.
forms::PartMembers funcionario::Partes(ComponentesFuncionario& componentes)
{
    // The list is written out by hand: queries and sources first, then pages, edits with their
    // buttons, grids, pictures and last the handlers. A new component or handler of the struct is
    // not among the parts until it is added here, and a renamed one has to be renamed here too.
    return forms::PartMembers(componentes, {ZELVA_MEMBER(qryFuncionario),
                                            ZELVA_MEMBER(usqlFuncionario),
                                            ZELVA_MEMBER(dsFuncionario),
                                            ZELVA_MEMBER(qryFuncEmpresa),
                                            ZELVA_MEMBER(usqlFuncEmpresa),
                                            ZELVA_MEMBER(dsFuncEmpresa),
                                            ZELVA_MEMBER(qryFuncDependente),
                                            ZELVA_MEMBER(usqlFuncDependente),
                                            ZELVA_MEMBER(dsFuncDependente),
                                            ZELVA_MEMBER(Q_Arquivo),
                                            ZELVA_MEMBER(dsArquivo),
                                            ZELVA_MEMBER(tsDocumentos),
                                            ZELVA_MEMBER(tsIdentificacao),
                                            ZELVA_MEMBER(tsDependentes),
                                            ZELVA_MEMBER(dbeEmpresa),
                                            ZELVA_MEMBER(btnEmpresa),
                                            ZELVA_MEMBER(dbeReferencia),
                                            ZELVA_MEMBER(btnReferencia),
                                            ZELVA_MEMBER(dbeFuncao),
                                            ZELVA_MEMBER(btnFuncao),
                                            ZELVA_MEMBER(dbeUfRg),
                                            ZELVA_MEMBER(btnUfRg),
                                            ZELVA_MEMBER(dbeSeguradora),
                                            ZELVA_MEMBER(btnSeguradora),
                                            ZELVA_MEMBER(dbePis),
                                            ZELVA_MEMBER(dbeBancoFgts),
                                            ZELVA_MEMBER(btnBancoFgts),
                                            ZELVA_MEMBER(dbeGrauInstrucao),
                                            ZELVA_MEMBER(btnGrauInstrucao),
                                            ZELVA_MEMBER(dbeTipoPagamento),
                                            ZELVA_MEMBER(btnTipoPagamento),
                                            ZELVA_MEMBER(dbeBanco),
                                            ZELVA_MEMBER(btnBanco),
                                            ZELVA_MEMBER(dbeVinculo),
                                            ZELVA_MEMBER(btnVinculo),
                                            ZELVA_MEMBER(dbeCategoria),
                                            ZELVA_MEMBER(btnCategoria),
                                            ZELVA_MEMBER(dbgDependentes),
                                            ZELVA_MEMBER(btnAdicionaDependente),
                                            ZELVA_MEMBER(btnModificaDependente),
                                            ZELVA_MEMBER(btnExcluiDependente),
                                            ZELVA_MEMBER(dbgEmpresas),
                                            ZELVA_MEMBER(btnAdicionaEmpresa),
                                            ZELVA_MEMBER(btnExcluiEmpresa),
                                            ZELVA_MEMBER(imgFoto),
                                            ZELVA_MEMBER(imgAssinatura),
                                            ZELVA_MEMBER(qryFuncionarioNewRecord),
                                            ZELVA_MEMBER(qryFuncionarioBeforePost),
                                            ZELVA_MEMBER(btnReferenciaClick),
                                            ZELVA_MEMBER(btnAdicionaEmpresaClick),
                                            ZELVA_MEMBER(btnAdicionaDependenteClick),
                                            ZELVA_MEMBER(btnModificaDependenteClick),
                                            ZELVA_MEMBER(dbePisExit),
                                            ZELVA_MEMBER(btnExcluiEmpresaClick),
                                            ZELVA_MEMBER(btnExcluiDependenteClick)});
}

}  // namespace zelva
