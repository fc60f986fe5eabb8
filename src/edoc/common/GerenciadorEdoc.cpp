/*
 * Picks and makes the manager of fiscal documents for a company. Each branch registers a creator
 * in a shared map, and the factory reads the company's settings, chooses the branch from the
 * messenger code and calls the creator found there. The settings live in one static record that
 * each load overwrites, so a reference handed out earlier shows the company loaded last. The
 * invoicing-date check stands apart and works straight on the database.
 */
#include "edoc/common/GerenciadorEdoc.h"

#include <map>

#include <QDate>

#include "frame/Recusa.h"
#include "frame/EdocParametros.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

// Built on first use, so a static registrar in another unit can store its creator whatever the
// order of static initialisation. The map is complete before such a registrar's constructor ends,
// so it is destroyed after the registrar, whose destructor still needs it.
std::map<RamoGerenciador, CriadorGerenciador>& criadores()
{
    static std::map<RamoGerenciador, CriadorGerenciador> porRamo;
    return porRamo;
}

ParametrosEdocCarregados& parametrosUnidade()
{
    static ParametrosEdocCarregados parametros;
    return parametros;
}

QDate data(const QString& texto)
{
    // Cuts off a time part: "06/05/2024 14:03:09" is read as 06/05/2024.
    const QDate d = QDate::fromString(texto.trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw EConvertError(QStringLiteral("\"%1\" não é uma data válida").arg(texto));
    return d;
}

}  // namespace

// The first registration of a branch finds an empty creator, so its destructor leaves the branch
// without one. Nested registrations of one branch must end in reverse order, or a replaced creator
// comes back over one still registered.
RegistroCriadorGerenciador::RegistroCriadorGerenciador(RamoGerenciador ramo, CriadorGerenciador criador)
    : m_ramo(ramo), m_anterior(std::exchange(criadores()[ramo], std::move(criador)))
{
}

RegistroCriadorGerenciador::~RegistroCriadorGerenciador() { criadores()[m_ramo] = std::move(m_anterior); }

void CarregarParametrosEdocEmpresa(double pCodigoEmpresa)
{
    const auto lidos = LerParametrosEdocEmpresa(pCodigoEmpresa);
    ParametrosEdocCarregados& p = parametrosUnidade();
    // Cleared only after the read: an error raised there keeps the former company's settings,
    // while a company without a row wipes them.
    p = {};
    if (!lidos)
        return;
    p.mensageiro = lidos->mensageiro;
    p.cnpj = lidos->cnpj;
    p.uf = lidos->uf;
    p.caminhoCertificado = lidos->caminhoCertificado;
    p.senhaCertificado = lidos->senhaCertificado;
    p.arquivoLogo = lidos->arquivoLogo;
}

const ParametrosEdocCarregados& ParametrosEdoc() { return parametrosUnidade(); }

QString BuscarMensageiroEmpresa(int pCodigoEmpresa)
{
    const auto lidos = LerParametrosEdocEmpresa(pCodigoEmpresa);
    return lidos ? lidos->mensageiro : QString();
}

std::shared_ptr<IImplementsEdoc> CriarGerenciadorEdoc(double pCodigoEmpresa)
{
    // Must come before the creator runs, since a creator may read ParametrosEdoc() for its set-up.
    CarregarParametrosEdocEmpresa(pCodigoEmpresa);
    // Case and blanks count: "m" and "M " are the kit's, as they always were.
    const RamoGerenciador ramo = ParametrosEdoc().mensageiro == u"M" ? RamoGerenciador::Servidor : RamoGerenciador::Componente;
    const CriadorGerenciador& criador = criadores()[ramo];
    if (!criador)
        throw Exception(ramo == RamoGerenciador::Servidor
                            ? QStringLiteral("O gerenciador de documentos eletrônicos pelo servidor (TF_eDoc) ainda não está "
                                             "disponível nesta versão.")
                            : QStringLiteral("O gerenciador de documentos eletrônicos pelo componente fiscal (TF_eDoc_Nativo) "
                                             "ainda não está disponível nesta versão."));
    return criador();
}

void validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, double empresa)
{
    const QDate faturamento = data(dataFaturamento);
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ SITUACAO FROM ZELVA_FIS.CONTROLE_DATA_FATURAMENTO"));
    q.SQL.Add(QStringLiteral(" WHERE DATA_FATURAMENTO = :DATA_FATURAMENTO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDateTime(fromQDate(faturamento));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    q.Open();
    const QString situacao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
    if (situacao.isEmpty() || situacao == u"P")
        Recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
    if (situacao == u"F")
        Recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    const QDate saida = data(dataSaida);
    // For an invoicing date of 10/05/2024, an exit on 09/05/2024 is refused here and one on
    // 11/05/2024 by the next test.
    if (saida < faturamento)
        Recusa(QStringLiteral(
                   "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida "
                   "na tela principal! (Data Saída Nota: ")
               + dataSaida + QStringLiteral(" Data de Faturamento: ") + dataFaturamento + u')');
    if (saida > faturamento)
        Recusa(QStringLiteral("A Data Movimento ") + dataSaida + QStringLiteral(" maior que a Data do Faturamento ")
               + dataFaturamento);
}

}  // namespace zelva::edoc
