#pragma once

#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"

// The manifest (MDF-e) as TX2 text: the lot's heading block with the
// manifest's header, then its loading cities, route, unloading cities with
// the documents unloaded in each, seals, the road modal with its vehicles,
// CIOT, drivers, trailers, toll vouchers and contractors, its insurance
// with their endorsements and its freight payment with components and
// instalments.
namespace zelva::edoc {

// One manifest being built and sent; a send reuses one for all the
// manifests of its lot.
struct TMDFe {
    int id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
    QString retorno_completo;
};

// The technical notes in force for a manifest, as its tag queries take
// them (1 in force, 0 not).
struct NotasTecnicasMDFe {
    int nt2021001 = 0;
    int nt2021002 = 0;
    int nt2022001 = 0;
};

// The notes in force for the manifest in its company's environment.
[[nodiscard]] NotasTecnicasMDFe notasTecnicasMDFe(int idMdfe);

class TTx2MDFe {
public:
    explicit TTx2MDFe(TLogManager* log = &LogSemTela()) : m_log(log) {}

    // The manifest's lines into mdfe.MDFe and its key into
    // mdfe.chave_acesso, under the lot's number; the text is then stored on
    // the manifest, a failure of that store only told in the log. A key
    // blank after trimming refuses the manifest.
    void MontarTX2MDFe(TMDFe& mdfe, qint64 lote);
    // As above, with the technical notes already known (a send asks them
    // once per manifest; a bench once).
    void MontarTX2MDFe(TMDFe& mdfe, qint64 lote, const NotasTecnicasMDFe& notas);

private:
    TLogManager* m_log;
};

// The manifest's own text kept on it (ARQUIVO_TX2); the reason it could
// not, empty when it did.
[[nodiscard]] QString gravarTX2MDFe(const TMDFe& mdfe);

// The tag queries of the manifest, each by :ID_MDFE (the nested ones also
// by their parent's key, :ID_CIDADE or :ID_MDFE_SEGURO), their last column
// the row's key, which never becomes a tag.
namespace sqlmdfe {
[[nodiscard]] QString TagsMDFe();
[[nodiscard]] QString MunicipioCarregamento();
[[nodiscard]] QString Percurso();
[[nodiscard]] QString MunicipioDescarga();
[[nodiscard]] QString DocumentosDescarga(int modeloTipo);
[[nodiscard]] QString Lacre();
[[nodiscard]] QString ModalRodoviario();
[[nodiscard]] QString CiotRodoviario();
[[nodiscard]] QString Condutor();
[[nodiscard]] QString Reboque();
[[nodiscard]] QString ValePedagio();
[[nodiscard]] QString Contratante();
[[nodiscard]] QString Seguro();
[[nodiscard]] QString Averbacao();
[[nodiscard]] QString InfPag();
[[nodiscard]] QString Componentes();
[[nodiscard]] QString InfPrazo();
}  // namespace sqlmdfe

}  // namespace zelva::edoc
