#include "entities/roles/U_Entidade2_Papeis.h"

#include "entities/customer/U_Entidade2_Cliente.h"

#include <QToolButton>

#include "entities/registry/DetalheFixture.h"

namespace zelva::test {
namespace {

using FormulariosPapel = DetalheTeste;

// Each role form, saved on the role-less entity 1006, writes its own row
// and the entity's link to the role; a second save adds neither again.
TEST_F(FormulariosPapel, EachRoleFormWritesItsRowAndLink)
{
    const struct {
        TPapel papel;
        const char* tabela;
        int idTipo;
    } casos[] = {
        {TPapel::Cliente, "ZELVA_FIN.CLIENTE", 11},
        {TPapel::Representante, "ZELVA_FIN.REPRESENTANTE", 12},
        {TPapel::Fornecedor, "ZELVA_MAT.FORNECEDOR", 13},
        {TPapel::Transportadora, "ZELVA_VEN.TRANSPORTADORA", 14},
        {TPapel::Pecuarista, "ZELVA_PEC.PECUARISTA", 15},
        {TPapel::Assessor, "ZELVA_PEC.ASSESSOR_PECUARIO", 16},
        // The outsourced worker before the employee: a worker row is refused
        // where the entity is an active employee of the company.
        {TPapel::Terceiro, "ZELVA_RH.FUNCIONARIO", 20},
        {TPapel::Funcionario, "ZELVA_RH.FUNCIONARIO", 17},
        {TPapel::Cooperado, "ZELVA_COOP.COOPERADO", 19},
    };
    const int id = idDe(1006);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        abre(1006);
        for (int vez = 0; vez < 2; ++vez) {
            auto formulario = CriaFormularioPapel(c.papel);
            // The customer's own form starts its record when it is shown,
            // and its "Grava" waits for a change the user makes.
            if (auto* cliente = dynamic_cast<TF_Entidade2_Cliente*>(formulario.get())) {
                cliente->FormShow();
                cliente->qryCliente.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(1);
                cliente->B_GravaClick();
            } else {
                formulario->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
            }
            EXPECT_EQ(formulario->result(), mrOk);
        }
        const QString filtro = c.papel == TPapel::Funcionario ? QStringLiteral(" AND TIPO = 'PR'")
                               : c.papel == TPapel::Terceiro  ? QStringLiteral(" AND TIPO = 'TR'")
                                                              : QString();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ENTIDADE = %2").arg(QString::fromLatin1(c.tabela)).arg(id)
                        + filtro),
                  QStringLiteral("1"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                       " AND ID_TIPO_ENTIDADE = %2").arg(id).arg(c.idTipo)),
                  QStringLiteral("1"));
        EXPECT_FALSE(database.InTransaction()) << "each save commits at once";
        detalhe.reset();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || NOME FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = %1")
                        .arg(id)),
              QStringLiteral("1006|MARIA APARECIDA SILVA SANTOS"));
}

}  // namespace
}  // namespace zelva::test
