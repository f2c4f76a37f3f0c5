// Links the resource layer's loaded pictures to the drawing side: a remote picture that the configuration's
// picture helpers ask for becomes a texture. It lives here because the asset system's pictures and the
// renderer's textures meet nowhere below.
#pragma once

void LinkResourceTextures();
