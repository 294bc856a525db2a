#pragma once
// Whether the province-error list (`Lista_err_prov`) is shown. The province check holds the fact and is its
// one writer (it shows the list and puts it away); the searches and the views read it: while the list shows,
// a click on the log under exam shows no partner's log (the province row's view puts the partner's own log
// beside it), and the view's button shows the chosen province row.

namespace volpe {

class VistaProvince {
public:
    virtual ~VistaProvince() = default;
    virtual bool lista_err_prov_visibile() const = 0;

protected:
    VistaProvince() = default;
    VistaProvince(const VistaProvince&) = default;
    VistaProvince& operator=(const VistaProvince&) = default;
};

} // namespace volpe
