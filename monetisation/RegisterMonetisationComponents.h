#pragma once

// Registers by name the advert and store component types that screen templates may carry.
void RegisterMonetisationComponents();
