#pragma once
// Behaviour that differs from firm to firm is an option of the company. Each option is
// on by default for the company codes listed with it in companyoptions.cpp, the one
// place where such code lists live.
#include <QString>

enum class CompanyOption {
    // A stock-only firm calls its working-period window "Exhibitation".
    ExhibitionWording,
    // The item window offers Delete (to users with the delete right).
    ItemWindowDelete,
};

// Whether the option is on for the company (its code compared as a number).
bool companyOption(CompanyOption option, const QString& companyCode);
