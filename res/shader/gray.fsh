precision mediump float;

uniform sampler2D u_texture;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    // Luminance weights of the eye; alpha stays, so a premultiplied texel stays premultiplied.
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, texel.a);
}
